// Case files far beyond what a bureau would write: each gets a defined result and clear messages,
// and memory does not grow with the file.
#include "CaseFile.h"
#include "Utf8.h"
#include "ValidateCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#ifdef __linux__
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct TRead
{
    TCaseFile File;
    std::string Problems;
};

TRead Read(const std::string& text)
{
    std::istringstream in(text);
    std::ostringstream problems;
    TCaseFile file = ReadCaseFile(in, "x.csv", problems);
    return {file, problems.str()};
}

TEST(HostileCaseFile, ALineOfTenMegabytesIsReportedAndPassedOver)
{
    const TRead read = Read("пол;1\nм;168\nж;" + std::string(10 << 20, '7') + "\nж;139\n");
    EXPECT_EQ(read.File.Lines.Used, 2U);
    EXPECT_EQ(read.File.Lines.LeftOut, 1U);
    EXPECT_EQ(read.Problems, "x.csv: строка 3: длиннее 65536 байт — строка не учтена\n");
}

TEST(HostileCaseFile, AQuoteLeftOpenOverMegabytesIsOneRecordToTheEnd)
{
    std::string text = "пол;1\nм;168\nж;\"139\n";
    for (int i = 0; i < 100000; ++i)
        text += "м;150\n";
    const TRead read = Read(text);
    EXPECT_EQ(read.File.Lines.Read, 2U);
    EXPECT_EQ(read.File.Lines.Used, 1U);
    EXPECT_EQ(read.Problems,
              "x.csv: строка 3: длиннее 65536 байт, кавычка в столбце 2 не закрыта до конца файла "
              "(строки 3–100003) — строка не учтена\n");
}

class RandomBytesTest : public testing::TestWithParam<std::uint32_t>
{};

// Any bytes, alone or after a usable header: the figures add up, every problem is a line of UTF-8
// naming the file and a line of it.
TEST_P(RandomBytesTest, GiveConsistentFiguresAndReadableMessages)
{
    std::mt19937 random(GetParam());
    std::string bytes(256 * 1024, '\0');
    for (char& byte : bytes) {
        // Delimiters, quotes and line ends often, so that records and fields form.
        const std::uint32_t draw = random();
        byte = draw % 4 == 0 ? ";\"\n\r,\t"[draw / 4 % 6] : static_cast<char>(draw >> 24);
    }
    for (const std::string& text : {bytes, "№;пол;1;2;11\n" + bytes, "\xEF\xBB\xBFпол;1\n" + bytes}) {
        const TRead read = Read(text);
        ASSERT_NE(read.File.Outcome, TCaseFileOutcome::cfReadFailed);
        const TLineCounts& lines = read.File.Lines;
        EXPECT_EQ(lines.Read, lines.Used + lines.LeftOut + lines.Empty);
        std::uint64_t pooled = 0;
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale})
            pooled += CaseCount(read.File.Tally.Pooled(sex));
        EXPECT_GE(pooled, lines.Used);
        EXPECT_LE(pooled, lines.Used * MeasurementCount);
        EXPECT_TRUE(Utf8CodePointCount(read.Problems).has_value());
        std::istringstream problems(read.Problems);
        for (std::string problem; std::getline(problems, problem);)
            EXPECT_TRUE(problem.starts_with("x.csv: строка ") || problem.starts_with("x.csv: после строки "))
                << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBytesTest, testing::Values(1U, 2U, 3U, 4U));

#ifdef __linux__

// The largest resident size so far, in kibibytes, from /proc/self/status.
long PeakKibibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

TEST(HostileCaseFile, AGigabyteFileIsReadInBoundedMemory)
{
    const fs::path path = fs::temp_directory_path() / ("ostrameda-validate-huge-" + std::to_string(getpid()));
    // Three cases, then zero bytes up to a gigabyte: a sparse file, cheap to make, real to read.
    std::ofstream(path, std::ios::binary) << "пол;1\nм;168\nж;139\nж;145\n";
    fs::resize_file(path, 1ULL << 30);

    // Let the peak start from here where the system allows it.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakKibibytes();
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<fs::path> arguments{path};
    const int exitCode = RunValidateCommand(arguments, out, err);
    const long after = PeakKibibytes();
    fs::remove(path);

    EXPECT_EQ(exitCode, ExitCasesUsed);
    EXPECT_NE(out.str().find("Строк после заголовка: 4; учтено случаев: 3; не учтено строк: 1"),
              std::string::npos);
    EXPECT_NE(err.str().find(": строка 5: длиннее 65536 байт — строка не учтена\n"), std::string::npos)
        << err.str();
    ASSERT_GT(before, 0);
    EXPECT_LT(after - before, 16 * 1024) << "kibibytes more at the peak than before reading";
}

#endif

} // namespace
