#include "WholeFile.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int NameAttempts = 100;

// The file a symbolic link leads to, so that the link stays and its file is replaced; the path
// itself otherwise (a link that leads nowhere included).
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        fs::path target = fs::canonical(path, error);
        if (!error)
            return target;
    }
    return path;
}

// A name beside `path` that no file has yet; empty when none can be found.
fs::path UnusedNameBeside(const fs::path& path)
{
    std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path candidate = path;
        candidate += suffix;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(candidate, error).type();
        if (type == fs::file_type::not_found)
            return candidate;
        if (type == fs::file_type::none)
            break;
    }
    return {};
}

} // namespace

TWholeFile::TWholeFile(const fs::path& path) : m_path(Resolved(path)), m_temporary(UnusedNameBeside(m_path))
{
    if (!m_temporary.empty())
        m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
}

TWholeFile::~TWholeFile()
{
    Discard();
}

bool TWholeFile::Commit()
{
    if (!m_stream.is_open())
        return false;
    m_stream.flush();
    m_stream.close();
    std::error_code error;
    if (!m_stream.fail())
        fs::rename(m_temporary, m_path, error);
    if (m_stream.fail() || error) {
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

void TWholeFile::Discard()
{
    if (m_temporary.empty())
        return;
    if (m_stream.is_open())
        m_stream.close();
    std::error_code ignored;
    fs::remove(m_temporary, ignored);
    m_temporary.clear();
}
