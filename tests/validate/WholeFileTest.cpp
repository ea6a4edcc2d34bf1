// An output file written whole or not at all: a write that fails part way (as on a full disk) or
// never comes to its end (an exception, an interrupted run) leaves the file as it was and nothing
// beside it.
#include "WholeFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

class WholeFileTest : public testing::Test
{
protected:
    std::set<std::string> Names() const { return m_testFolder.Names(); }

    // A file that is there before, which a failed write must leave alone.
    void PlaceOldFile() { std::ofstream(m_path, std::ios::binary) << "old"; }

    TTestFolder m_testFolder;
    const fs::path m_folder = m_testFolder.Path();
    const fs::path m_path = m_folder / "out.csv";
};

TEST_F(WholeFileTest, CommittedTextTakesTheNameAndNothingElseIsLeft)
{
    PlaceOldFile();
    {
        TWholeFile file(m_path);
        ASSERT_TRUE(file.IsOpen());
        EXPECT_EQ(file.TemporaryPath().parent_path(), m_folder);
        file.Stream() << "new\r\n";
        EXPECT_EQ(ReadBytes(m_path), "old") << "nothing is seen before the commit";
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadBytes(m_path), "new\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"out.csv"});
}

struct TBrokenWrite
{
    const char* Name;
    bool OldFile;
    // A write error part way (as a full disk gives) rather than no commit at all.
    bool WriteFails;
};

void PrintTo(const TBrokenWrite& c, std::ostream* os)
{
    *os << c.Name;
}

class BrokenWriteTest : public WholeFileTest, public testing::WithParamInterface<TBrokenWrite>
{};

TEST_P(BrokenWriteTest, LeavesTheFileAsItWasAndNothingBesideIt)
{
    if (GetParam().OldFile)
        PlaceOldFile();
    try {
        TWholeFile file(m_path);
        ASSERT_TRUE(file.IsOpen());
        file.Stream() << std::string(100000, 'x');
        if (GetParam().WriteFails) {
            // What the stream does when the system refuses a write.
            file.Stream().setstate(std::ios::badbit);
            EXPECT_FALSE(file.Commit());
        } else {
            throw std::runtime_error("interrupted");
        }
    } catch (const std::runtime_error&) {
    }
    if (GetParam().OldFile) {
        EXPECT_EQ(ReadBytes(m_path), "old");
        EXPECT_EQ(Names(), std::set<std::string>{"out.csv"});
    } else {
        EXPECT_EQ(Names(), std::set<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, BrokenWriteTest,
                         testing::Values(TBrokenWrite{"FullDiskOverAnOldFile", true, true},
                                         TBrokenWrite{"FullDiskWithoutOne", false, true},
                                         TBrokenWrite{"InterruptedOverAnOldFile", true, false},
                                         TBrokenWrite{"InterruptedWithoutOne", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WholeFileTest, AFolderThatIsNotThereGivesNoFile)
{
    TWholeFile file(m_folder / "missing" / "out.csv");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Names(), std::set<std::string>{});
}

TEST_F(WholeFileTest, ANameThatCannotBeTakenLeavesNothing)
{
    // A folder of that name: the text is written, but cannot take the name.
    fs::create_directory(m_path);
    {
        TWholeFile file(m_path);
        ASSERT_TRUE(file.IsOpen());
        file.Stream() << "text";
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_TRUE(fs::is_directory(m_path));
    EXPECT_EQ(Names(), std::set<std::string>{"out.csv"});
}

} // namespace
