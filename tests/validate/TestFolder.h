#pragma once

#include <filesystem>
#include <set>
#include <string>

// A folder of a test's own under the system's temporary folder, removed with all it holds when
// the test ends.
class TTestFolder
{
public:
    TTestFolder();
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The names of what the folder holds, temporary files a run left included.
    std::set<std::string> Names() const;

private:
    std::filesystem::path m_path;
};

std::string ReadBytes(const std::filesystem::path& path);
