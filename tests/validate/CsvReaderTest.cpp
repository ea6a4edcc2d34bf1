// The CSV reader against the forms spreadsheet programs write, each read in chunks of several
// sizes, so that every quote, line end and CR LF also falls across a chunk boundary.
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::string_literals;

struct TExpectedRecord
{
    std::vector<std::string> Fields;
    std::uint64_t FirstLine;
    std::uint64_t LastLine;
    bool TooLong = false;
    bool QuoteLeftOpen = false;
    std::size_t OpenQuoteField = 0;

    bool operator==(const TExpectedRecord&) const = default;
};

void PrintTo(const TExpectedRecord& r, std::ostream* os)
{
    *os << "lines " << r.FirstLine << "-" << r.LastLine << (r.TooLong ? " too long" : "");
    if (r.QuoteLeftOpen)
        *os << " quote left open in field " << r.OpenQuoteField;
    for (const std::string& field : r.Fields)
        *os << " [" << testing::PrintToString(field) << "]";
}

struct TCsvCase
{
    const char* Name;
    std::string Text;
    char Delimiter;
    std::vector<TExpectedRecord> Records;
};

void PrintTo(const TCsvCase& c, std::ostream* os)
{
    *os << c.Name;
}

const std::string LongField(MaxRecordBytes + 1, 'a');

const TCsvCase CsvCases[] = {
    {"Plain", "a;b;c\n1;2;3\n", ';', {{{"a", "b", "c"}, 1, 1}, {{"1", "2", "3"}, 2, 2}}},
    {"NoFinalLineEnd", "a;b\n1;2", ';', {{{"a", "b"}, 1, 1}, {{"1", "2"}, 2, 2}}},
    {"CrLf", "a;b\r\n1;2\r\n", ';', {{{"a", "b"}, 1, 1}, {{"1", "2"}, 2, 2}}},
    {"LoneCr", "a;b\r1;2\r", ';', {{{"a", "b"}, 1, 1}, {{"1", "2"}, 2, 2}}},
    {"CrThenCrLf", "a\r\r\nb", ';', {{{"a"}, 1, 1}, {{""}, 2, 2}, {{"b"}, 3, 3}}},
    {"EmptyLines", "a\n\n\nb\n", ';', {{{"a"}, 1, 1}, {{""}, 2, 2}, {{""}, 3, 3}, {{"b"}, 4, 4}}},
    {"EmptyFields", ";;\n", ';', {{{"", "", ""}, 1, 1}}},
    {"EmptyText", "", ';', {}},
    {"LineEndOnly", "\r\n", ';', {{{""}, 1, 1}}},
    {"QuotedDelimiter", "\"a;b\";c\n", ';', {{{"a;b", "c"}, 1, 1}}},
    {"DoubledQuotes", "\"say \"\"hi\"\"\";x\n", ';', {{{"say \"hi\"", "x"}, 1, 1}}},
    {"EmptyQuoted", "\"\";\"\"\n", ';', {{{"", ""}, 1, 1}}},
    {"LineBreakInQuotes", "\"a\nb\";c\nd\n", ';', {{{"a\nb", "c"}, 1, 2}, {{"d"}, 3, 3}}},
    {"CrLfInQuotes", "\"a\r\nb\"\r\nd\r\n", ';', {{{"a\r\nb"}, 1, 2}, {{"d"}, 3, 3}}},
    {"LoneCrInQuotes", "\"a\rb\"\nd", ';', {{{"a\rb"}, 1, 2}, {{"d"}, 3, 3}}},
    {"QuoteInsideUnquotedFieldIsText", "ab\"c;d\n", ';', {{{"ab\"c", "d"}, 1, 1}}},
    {"TextAfterClosingQuoteIsKept", "\"ab\"cd;e\n", ';', {{{"abcd", "e"}, 1, 1}}},
    {"QuoteLeftOpen", "a;\"bc\nd;e\n", ';', {{{"a", "bc\nd;e\n"}, 1, 2, false, true, 1}}},
    {"QuoteLeftOpenWithoutLineEnd", "x\n\"y", ';', {{{"x"}, 1, 1}, {{"y"}, 2, 2, false, true, 0}}},
    {"TabDelimiter", "a\tb;c\n", '\t', {{{"a", "b;c"}, 1, 1}}},
    {"CommaDelimiter", "\"12,5\",x\n", ',', {{{"12,5", "x"}, 1, 1}}},
    {"ZeroBytesAreText", "a\0b;c\n"s, ';', {{{"a\0b"s, "c"}, 1, 1}}},
    {"LongestRecordIsKept",
     std::string(MaxRecordBytes, 'a') + "\nb",
     ';',
     {{{std::string(MaxRecordBytes, 'a')}, 1, 1}, {{"b"}, 2, 2}}},
    {"TooLongIsPassedOver",
     "x\n" + LongField + "\ny\n",
     ';',
     {{{"x"}, 1, 1}, {{}, 2, 2, true}, {{"y"}, 3, 3}}},
    {"TooLongAcrossQuotedLines",
     "\"" + LongField + "\n" + LongField + "\"\nz\n",
     ';',
     {{{}, 1, 2, true}, {{"z"}, 3, 3}}},
    {"TooLongWithQuoteLeftOpen", "x;\"" + LongField, ';', {{{}, 1, 1, true, true, 1}}},
};

class CsvReaderTest : public testing::TestWithParam<std::tuple<TCsvCase, std::size_t>>
{};

TEST_P(CsvReaderTest, ReadsTheRecordsASpreadsheetWrote)
{
    const auto& [c, chunkBytes] = GetParam();
    std::istringstream in(c.Text);
    TCsvReader reader(in, c.Delimiter, chunkBytes);
    std::vector<TExpectedRecord> records;
    TCsvRecord record;
    while (reader.Next(record)) {
        TExpectedRecord got{{},
                            record.FirstLine,
                            record.LastLine,
                            record.TooLong,
                            record.QuoteLeftOpen,
                            record.OpenQuoteField};
        for (std::size_t i = 0; i < record.FieldCount(); ++i)
            got.Fields.emplace_back(record.Field(i));
        records.push_back(got);
    }
    EXPECT_EQ(records, c.Records);
    EXPECT_FALSE(reader.ReadFailed());
    EXPECT_FALSE(reader.Next(record)) << "the end stays the end";
}

INSTANTIATE_TEST_SUITE_P(Quirks, CsvReaderTest,
                         testing::Combine(testing::ValuesIn(CsvCases),
                                          testing::Values(1, 2, 3, 7, ReadChunkBytes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_Chunk" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Serves its text, then fails as a disk that cannot be read does.
class TFailingBuffer : public std::streambuf
{
public:
    explicit TFailingBuffer(std::string text) : m_text(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (m_served)
            throw std::ios_base::failure("read error");
        m_served = true;
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
        return traits_type::to_int_type(m_text.front());
    }

private:
    std::string m_text;
    bool m_served = false;
};

TEST(CsvReader, AFailingStreamEndsTheTextAndIsReported)
{
    // The stream gives nothing of the read that fails, so the records before it are all there is.
    TFailingBuffer buffer("a;b\nc;d\n");
    std::istream in(&buffer);
    TCsvReader reader(in, ';', 4);
    TCsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Field(1), "b");
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.Field(1), "d");
    EXPECT_FALSE(reader.Next(record));
    EXPECT_TRUE(reader.ReadFailed());
}

} // namespace
