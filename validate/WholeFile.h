#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>

// An output file written whole or not at all. The text goes to a temporary file in the same folder,
// which takes the file's name only once all of it has been written, flushed and closed without
// error; until then, and for good when anything fails or the writer goes away uncommitted (an
// exception, an error found later), the file keeps what it held before and the temporary file is
// removed. A run killed outright can leave the temporary file («NAME.XXXXXXXXXXXXXXXX.tmp»), never
// half of NAME.
class TWholeFile
{
public:
    explicit TWholeFile(const std::filesystem::path& path);
    ~TWholeFile();
    TWholeFile(const TWholeFile&) = delete;
    TWholeFile& operator=(const TWholeFile&) = delete;

    // Whether the temporary file could be created.
    bool IsOpen() const { return m_stream.is_open(); }
    std::ostream& Stream() { return m_stream; }
    const std::filesystem::path& TemporaryPath() const { return m_temporary; }

    // Closes the temporary file and gives it the file's name; false when anything failed, and
    // then nothing of this writer is left.
    bool Commit();

private:
    void Discard();

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
};
