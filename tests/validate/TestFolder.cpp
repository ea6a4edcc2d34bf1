#include "TestFolder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

TTestFolder::TTestFolder()
{
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    do
        m_path = fs::temp_directory_path() / ("ostrameda-validate-" + std::to_string(random()));
    while (!fs::create_directory(m_path));
}

TTestFolder::~TTestFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::set<std::string> TTestFolder::Names() const
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.insert(entry.path().filename().string());
    return names;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
