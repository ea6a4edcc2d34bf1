// How a case file's encoding and delimiter are told, in chunks of several sizes so that sequences
// and the byte order mark are also cut by chunk boundaries.
#include "InputFormat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>

namespace {

using enum TTextEncoding;

struct TEncodingCase
{
    const char* Name;
    std::string Text;
    TTextEncoding Encoding;
    bool ByteOrderMark;
    std::uint64_t FirstNonUtf8Line;
};

void PrintTo(const TEncodingCase& c, std::ostream* os)
{
    *os << c.Name;
}

const TEncodingCase EncodingCases[] = {
    {"Empty", "", teUtf8, false, 0},
    {"Ascii", "sex;1\nM;168\n", teUtf8, false, 0},
    {"Cyrillic", "пол;Высота\nж;139\n", teUtf8, false, 0},
    {"FourByteSequence", "\xF0\x9F\x98\x80;\xE2\x82\xAC\n", teUtf8, false, 0},
    {"ByteOrderMark", "\xEF\xBB\xBFпол;1\n", teUtf8, true, 0},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", teUtf8, true, 0},
    // "Пол;Высота" and "м;168" in Windows-1251.
    {"Windows1251", "\xCF\xEE\xEB;\xC2\xFB\xF1\xEE\xF2\xE0\r\n\xEC;168\r\n", teWindows1251, false, 1},
    {"Windows1251OnALaterLine", "sex;1\nM;168\n\xE6;139\n", teWindows1251, false, 3},
    {"ByteOrderMarkThen1251", "\xEF\xBB\xBFsex;1\n\xEC;168\n", teWindows1251, true, 2},
    {"CutOffByTheEnd", "sex\n\xD0\xBC\xD0", teWindows1251, false, 2},
    {"HalfAByteOrderMark", "\xEF\xBB", teWindows1251, false, 1},
    {"Overlong", "a\nb\n\xC0\xAF", teWindows1251, false, 3},
    {"Surrogate", "\xED\xA0\x80", teWindows1251, false, 1},
    {"BeyondUnicode", "\xF4\x90\x80\x80", teWindows1251, false, 1},
    {"StrayContinuation", "ok\n\x80", teWindows1251, false, 2},
    {"LineEndInsideASequence", "\xD0\n\xBC", teWindows1251, false, 1},
};

class ScanEncodingTest : public testing::TestWithParam<std::tuple<TEncodingCase, std::size_t>>
{};

TEST_P(ScanEncodingTest, ValidUtf8IsUtf8AndAnythingElse1251)
{
    const auto& [c, chunkBytes] = GetParam();
    std::istringstream in(c.Text);
    const TEncodingScan scan = ScanEncoding(in, chunkBytes);
    EXPECT_EQ(scan.Encoding, c.Encoding);
    EXPECT_EQ(scan.ByteOrderMark, c.ByteOrderMark);
    EXPECT_EQ(scan.FirstNonUtf8Line, c.FirstNonUtf8Line);
    EXPECT_FALSE(scan.ReadFailed);
}

INSTANTIATE_TEST_SUITE_P(Texts, ScanEncodingTest,
                         testing::Combine(testing::ValuesIn(EncodingCases),
                                          testing::Values(1, 2, 4, 5, 64 * 1024)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_Chunk" +
                                    std::to_string(std::get<1>(info.param));
                         });

struct TDelimiterCase
{
    const char* Header;
    char Delimiter;
};

void PrintTo(const TDelimiterCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.Header));
}

class DetectDelimiterTest : public testing::TestWithParam<TDelimiterCase>
{};

TEST_P(DetectDelimiterTest, TakesTheCharacterThatSplitsTheHeaderMost)
{
    EXPECT_EQ(DetectDelimiter(GetParam().Header), GetParam().Delimiter);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DetectDelimiterTest,
    testing::Values(TDelimiterCase{"пол;1;2\n1,5;2,5;3", ';'}, TDelimiterCase{"пол\t1\t2", '\t'},
                    TDelimiterCase{"пол,1,2\n;;;;;;", ','}, TDelimiterCase{"пол;Высота, мм;2", ';'},
                    TDelimiterCase{"\"a;b\",c,d", ','}, TDelimiterCase{"a;b,c", ';'},
                    TDelimiterCase{"a\tb,c", '\t'}, TDelimiterCase{"single", ';'}, TDelimiterCase{"", ';'},
                    TDelimiterCase{"\"x,y\";z\n1,2,3,4,5", ';'}));

} // namespace
