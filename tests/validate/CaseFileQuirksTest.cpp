// Case files as people produce them, one quirk a case: what is counted, what is left out and
// what is said about it, with the line and column.
#include "CaseFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using enum TSexVerdict;

constexpr TSex M = TSex::sxMale;
constexpr TSex F = TSex::sxFemale;

// One classified value: measurement (from 1), true sex, verdict.
struct TVerdictOf
{
    std::size_t Measurement;
    TSex Sex;
    TSexVerdict Verdict;
};

struct TQuirkCase
{
    const char* Name;
    std::string Text;
    std::vector<TVerdictOf> Verdicts;
    TLineCounts Lines;
    // Each must stand in the problems written, in this order; none at all when empty.
    std::vector<std::string> Problems;
    TCaseFileOutcome Outcome = TCaseFileOutcome::cfRead;
};

void PrintTo(const TQuirkCase& c, std::ostream* os)
{
    *os << c.Name;
}

const std::string Bom = "\xEF\xBB\xBF";

const TQuirkCase QuirkCases[] = {
    {"Utf8", "пол;1\nм;168\n", {{1, M, svDefinitelyMale}}, {1, 1, 0, 0}, {}},
    {"Utf8WithByteOrderMark", Bom + "\"пол\";1\r\nж;139\r\n", {{1, F, svDefinitelyFemale}}, {1, 1, 0, 0}, {}},
    // "Пол;Высота", "М;168", "мужской;160", "Ж;139" in Windows-1251, CR LF as Excel writes.
    {"Windows1251",
     "\xCF\xEE\xEB;\xC2\xFB\xF1\xEE\xF2\xE0\r\n\xCC;168\r\n\xEC\xF3\xE6\xF1\xEA\xEE\xE9;160\r\n\xC6;139\r\n",
     {{1, M, svDefinitelyMale}, {1, M, svProbablyMale}, {1, F, svDefinitelyFemale}},
     {3, 3, 0, 0},
     {}},
    {"Windows1251NoBreakSpaceCellIsEmpty",
     "\xEF\xEE\xEB;1;2\n\xEC;\xA0;105\n",
     {{2, M, svUndetermined}},
     {1, 1, 0, 0},
     {}},
    {"ByteOrderMarkThen1251",
     Bom + "sex;1\n\xEC;168\n",
     {{1, M, svDefinitelyMale}},
     {1, 1, 0, 0},
     {"x.csv: строка 2: файл начинается с метки UTF-8, но эта строка не в кодировке UTF-8: весь файл "
      "читается как "
      "Windows-1251"}},
    {"CommaDelimiterWithQuotedDecimals",
     "sex,1,2\nM,\"12,5\",116\n",
     {{1, M, svDefinitelyFemale}, {2, M, svDefinitelyMale}},
     {1, 1, 0, 0},
     {"x.csv: строка 2, столбец 2 «1»: «12,5» — число читается до запятой, как в окне программы; дробную "
      "часть "
      "отделяйте точкой. Ячеек размеров с запятой: 1"}},
    {"TabDelimiter",
     "Пол\tВысота\tШирина\nЖ\t145\t100.5\n",
     {{1, F, svProbablyFemale}, {2, F, svProbablyFemale}},
     {1, 1, 0, 0},
     {}},
    {"LineBreakInsideAQuotedNote",
     "пол;1;Примечание\nм;168;\"две\nстроки\"\nx;139;\n",
     {{1, M, svDefinitelyMale}},
     {2, 1, 1, 0},
     {"x.csv: строка 1: в подсчётах не используются столбцы: столбец 3 «Примечание»",
      "x.csv: строка 4, столбец 1 «пол»: пол «x» не распознан (нужно М или Ж) — строка не учтена"}},
    {"DoubledQuotesInASexCell",
     "пол;1\n\"М\"\"\";150\n",
     {},
     {1, 0, 1, 0},
     {"x.csv: строка 2, столбец 1 «пол»: пол «М\"» не распознан (нужно М или Ж) — строка не учтена"}},
    {"EverySpellingOfSex",
     "пол;1\nМ;168\nm;168\nмуж;168\nМужской;168\nMALE;168\n Ж "
     ";139\nF;139\nЖЕН;139\nженский;139\nfemale;139\n",
     {{1, M, svDefinitelyMale},
      {1, M, svDefinitelyMale},
      {1, M, svDefinitelyMale},
      {1, M, svDefinitelyMale},
      {1, M, svDefinitelyMale},
      {1, F, svDefinitelyFemale},
      {1, F, svDefinitelyFemale},
      {1, F, svDefinitelyFemale},
      {1, F, svDefinitelyFemale},
      {1, F, svDefinitelyFemale}},
     {10, 10, 0, 0},
     {}},
    {"SexMissing",
     "№;пол;1\n17;;150\n18\n",
     {},
     {2, 0, 2, 0},
     {"x.csv: строка 2 (№ 17), столбец 2 «пол»: пол не указан — строка не учтена",
      "x.csv: строка 3 (№ 18), столбец 2 «пол»: пол не указан — строка не учтена",
      "x.csv: строка 3 (№ 18): полей меньше, чем столбцов в заголовке (1 из 3); недостающие ячейки считаются "
      "пустыми. Таких строк: 1"}},
    {"ControlCharactersInASexCellAreShownSafely",
     "пол;1\n\"\x1B[2J\x07\";150\n",
     {},
     {1, 0, 1, 0},
     {"x.csv: строка 2, столбец 1 «пол»: пол «?[2J?» не распознан (нужно М или Ж) — строка не учтена"}},
    {"EmptyCellsAreNotMeasured",
     "пол;1;2;3\nж;;  ;100\nм;;;\n",
     {{3, F, svDefinitelyFemale}},
     {2, 1, 1, 0},
     {"x.csv: строка 3: нет ни одного размера — строка не учтена"}},
    {"CellsThatMakeTheWindowFail",
     "пол;1;2\nм;+NAN;2e4932\nж;-NAN;100\n",
     {{2, F, svProbablyFemale}},
     {2, 1, 1, 0},
     {"x.csv: строка 2, столбец 2 «1»: «+NAN»: окно программы показало бы ошибку «Invalid floating point "
      "operation»; размер не учтён",
      "x.csv: строка 2, столбец 3 «2»: «2e4932»: окно программы показало бы ошибку «Floating point "
      "overflow»; "
      "размер не учтён",
      "x.csv: строка 2: нет ни одного размера — строка не учтена",
      "x.csv: строка 3, столбец 2 «1»: «-NAN»: окно программы показало бы ошибку «Invalid floating point "
      "operation»; размер не учтён"}},
    {"ValuesTheWindowGivesNoVerdict",
     "пол;1;2;3;4\nж;0;1000;abc;0.5\n",
     {{1, F, svNone}, {2, F, svNone}, {3, F, svNone}, {4, F, svNone}},
     {1, 1, 0, 0},
     {}},
    {"ReadAsTheWindowReads",
     "пол;1;2;3;4;5\nм; 168;1.16e2;143 мм;+92;\"1 2\"\n",
     {{1, M, svDefinitelyMale},
      {2, M, svDefinitelyMale},
      {3, M, svDefinitelyMale},
      {4, M, svDefinitelyMale},
      {5, M, svDefinitelyFemale}},
     {1, 1, 0, 0},
     {}},
    {"ShortRowsAreFilledWithEmptyCells",
     "пол;1;2\nм;168\nж\n",
     {{1, M, svDefinitelyMale}},
     {2, 1, 1, 0},
     {"x.csv: строка 3: нет ни одного размера — строка не учтена",
      "x.csv: строка 2: полей меньше, чем столбцов в заголовке (2 из 3); недостающие ячейки считаются "
      "пустыми. "
      "Таких строк: 2"}},
    {"LongRowsLoseTheirExtraCells",
     "пол;1\nм;168;x\nж;139;;\n",
     {{1, M, svDefinitelyMale}, {1, F, svDefinitelyFemale}},
     {2, 2, 0, 0},
     {"x.csv: строка 2: полей больше, чем столбцов в заголовке (3 вместо 2), лишние не учтены"}},
    {"QuoteLeftOpen",
     "пол;1\nм;168\nж;\"139\nм;150\n",
     {{1, M, svDefinitelyMale}},
     {2, 1, 1, 0},
     {"x.csv: строка 3, столбец 2: кавычка не закрыта, и всё до конца файла (строки 3–4) прочитано как одна "
      "ячейка — строка не учтена"}},
    {"TooLongRecord",
     "пол;1\nм;168\nж;" + std::string(MaxRecordBytes, '1') + "\nж;139\n",
     {{1, M, svDefinitelyMale}, {1, F, svDefinitelyFemale}},
     {3, 2, 1, 0},
     {"x.csv: строка 3: длиннее 65536 байт — строка не учтена"}},
    {"EmptyRecords", "пол;1\n\n;\n \t; \nм;168\n", {{1, M, svDefinitelyMale}}, {4, 1, 0, 3}, {}},
    {"HeaderOnly", "пол;1\n", {}, {0, 0, 0, 0}, {}},
    {"EmptyFile",
     "",
     {},
     {},
     {"x.csv: строка 1: файл пуст, нет строки заголовка"},
     TCaseFileOutcome::cfHeaderUnusable},
    {"NoSexColumn",
     "1;2\n168;116\n",
     {},
     {},
     {"x.csv: строка 1: нет столбца пола: назовите его «пол» или «sex»"},
     TCaseFileOutcome::cfHeaderUnusable},
    {"HeaderTooLong",
     "пол;" + std::string(MaxRecordBytes, 'x') + "\nм;1\n",
     {},
     {},
     {"x.csv: строка 1: длиннее 65536 байт: это не строка заголовка таблицы"},
     TCaseFileOutcome::cfHeaderUnusable},
    {"HeaderQuoteLeftOpen",
     "пол;\"1\nм;168\n",
     {},
     {},
     {"x.csv: строка 1, столбец 2: кавычка не закрыта до конца файла, заголовок не читается"},
     TCaseFileOutcome::cfHeaderUnusable},
};

class CaseFileQuirksTest : public testing::TestWithParam<TQuirkCase>
{};

TEST_P(CaseFileQuirksTest, CountsWhatCanBeReadAndSaysWhatCannot)
{
    const TQuirkCase& c = GetParam();
    std::istringstream in(c.Text);
    std::ostringstream problems;
    const TCaseFile file = ReadCaseFile(in, "x.csv", problems);

    EXPECT_EQ(file.Outcome, c.Outcome);
    TVerdictTally expected;
    for (const TVerdictOf& v : c.Verdicts)
        expected.Add(v.Measurement - 1, v.Sex, v.Verdict);
    EXPECT_EQ(file.Tally.Rows, expected.Rows);
    EXPECT_EQ(file.Lines.Read, c.Lines.Read);
    EXPECT_EQ(file.Lines.Used, c.Lines.Used);
    EXPECT_EQ(file.Lines.LeftOut, c.Lines.LeftOut);
    EXPECT_EQ(file.Lines.Empty, c.Lines.Empty);

    std::string expectedProblems;
    for (const std::string& problem : c.Problems)
        expectedProblems += problem + "\n";
    EXPECT_EQ(problems.str(), expectedProblems);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CaseFileQuirksTest, testing::ValuesIn(QuirkCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Serves half its text, then fails as a disk that cannot be read does.
class THalfReadableBuffer : public std::streambuf
{
public:
    explicit THalfReadableBuffer(std::string text) : m_text(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (m_position >= m_text.size() / 2)
            throw std::ios_base::failure("read error");
        const std::size_t count = m_text.size() / 2 - m_position;
        setg(m_text.data() + m_position, m_text.data() + m_position, m_text.data() + m_position + count);
        m_position += count;
        return traits_type::to_int_type(*gptr());
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override
    {
        return direction == std::ios_base::beg ? seekpos(offset, std::ios_base::in) : pos_type(off_type(-1));
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode) override
    {
        m_position = static_cast<std::size_t>(position);
        setg(nullptr, nullptr, nullptr);
        return position;
    }

private:
    std::string m_text;
    std::size_t m_position = 0;
};

TEST(CaseFile, AFileThatBreaksOffIsAReadFailure)
{
    THalfReadableBuffer buffer("пол;1\nм;168\nж;139\n");
    std::istream in(&buffer);
    std::ostringstream problems;
    EXPECT_EQ(ReadCaseFile(in, "x.csv", problems).Outcome, TCaseFileOutcome::cfReadFailed);
    EXPECT_EQ(problems.str(), "x.csv: ошибка чтения файла\n");
}

} // namespace
