#include "ValidateCommand.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

template <typename TChar> int Run(int argc, TChar* argv[])
{
    try {
        const std::vector<std::filesystem::path> arguments(argv + std::min(argc, 1), argv + argc);
        return RunValidateCommand(arguments, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "ostrameda-validate: " << error.what() << '\n';
        return ExitUsageOrUnreadable;
    }
}

} // namespace

#ifdef _WIN32

// The report is UTF-8: the console shows it so for the run and gets its own code page back after.
class TConsoleOutputUtf8
{
public:
    TConsoleOutputUtf8() : m_saved(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~TConsoleOutputUtf8()
    {
        if (m_saved != 0)
            SetConsoleOutputCP(m_saved);
    }
    TConsoleOutputUtf8(const TConsoleOutputUtf8&) = delete;
    TConsoleOutputUtf8& operator=(const TConsoleOutputUtf8&) = delete;

private:
    UINT m_saved;
};

// The wide command line, so that a file name in Cyrillic (or any script) reaches the program whole
// whatever the system's ANSI code page.
int wmain(int argc, wchar_t* argv[])
{
    const TConsoleOutputUtf8 console;
    return Run(argc, argv);
}

#else

int main(int argc, char* argv[])
{
    return Run(argc, argv);
}

#endif
