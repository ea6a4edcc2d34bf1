// A generated population of 20,000 cases, written in each delimiter and encoding a spreadsheet
// uses: the counts, the figures of whole cases and every row of the case table must be those of an
// independent classification of the generated values, by whole tenths of a millimetre against the
// published break points, without the program's table, its reading rule or any floating point;
// and each row of the case table must also be what the core's own sheet computes for the texts
// the row holds.
#include "../core/PublishedRanges.h"
#include "CaseFile.h"
#include "CaseTable.h"
#include "FloatingPointError.h"
#include "InputFormat.h"
#include "MeasurementSheet.h"
#include "SyntheticCases.h"
#include "Windows1251Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Seed = 1971;
constexpr int CaseCount = 20000;

TSexVerdict ExpectedVerdict(std::size_t measurement, std::int64_t tenths)
{
    const std::array<double, 6>& points = BreakPoints[measurement];
    const auto tenthsOf = [](double millimetres) {
        return static_cast<std::int64_t>(millimetres) * 10;
    };
    if (tenths < tenthsOf(points[0]))
        return TSexVerdict::svNone;
    std::size_t range = 0;
    while (range + 1 < points.size() && tenths >= tenthsOf(points[range + 1]))
        ++range;
    return AscendingVerdicts[range];
}

// What the window shows for a generated case, worked out without the core.
struct TExpectedCase
{
    std::vector<std::string> Cells;
    // The verdicts' letters (UTF-8), the five counts and the failure display's text.
    std::array<std::string, MeasurementCount> Letters;
    std::array<int, VerdictCategoryCount> Counts{};
    std::string Failure;
};

constexpr std::array<const char*, VerdictCategoryCount> Letters{"ДМ", "ВМ", "НП", "ДЖ", "ВЖ"};

TExpectedCase ExpectedCase(const TSyntheticCase& generated, std::vector<std::string> cells)
{
    TExpectedCase expected{std::move(cells), {}, {}, {}};
    // The window converts all eleven texts before it classifies any.
    if (generated.Overflow || generated.NotANumber) {
        expected.Failure =
            generated.Overflow ? "Floating point overflow." : "Invalid floating point operation.";
        return expected;
    }
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        const TSexVerdict verdict =
            generated.Tenths[n] ? ExpectedVerdict(n, *generated.Tenths[n]) : TSexVerdict::svNone;
        if (verdict == TSexVerdict::svNone)
            continue;
        expected.Letters[n] = Letters[static_cast<std::size_t>(verdict)];
        ++expected.Counts[static_cast<std::size_t>(verdict)];
    }
    return expected;
}

void AddWholeCase(const TExpectedCase& expected, TSex sex, TWholeCaseRow& row)
{
    if (!expected.Failure.empty()) {
        ++row.WindowFailed;
        return;
    }
    const std::array<int, VerdictCategoryCount>& c = expected.Counts;
    const int maleType = c[0] + c[1];
    const int femaleType = c[3] + c[4];
    ++row.Cases;
    row.MoreMaleType += maleType > femaleType ? 1 : 0;
    row.AsMany += maleType == femaleType ? 1 : 0;
    row.MoreFemaleType += maleType < femaleType ? 1 : 0;
    row.DefiniteAgainstSex += c[sex == TSex::sxMale ? 3 : 0] > 0 ? 1 : 0;
}

struct TPopulation
{
    std::string Text;
    TVerdictTally Expected;
    std::array<TWholeCaseRow, SexCount> WholeCases{};
    std::vector<TExpectedCase> Cases;
    TLineCounts Lines;
};

TPopulation MakePopulation(char delimiter, const char* lineEnd)
{
    TPopulation population;
    TSyntheticCases cases(Seed);
    population.Text = CsvLine(TSyntheticCases::Header(), delimiter) + lineEnd;
    std::vector<std::string> cells;
    for (int i = 0; i < CaseCount; ++i) {
        const TSyntheticCase generated = cases.Next(cells);
        population.Text += CsvLine(cells, delimiter) + lineEnd;
        population.Cases.push_back(ExpectedCase(generated, cells));
        ++population.Lines.Read;
        bool measured = false;
        for (std::size_t n = 0; n < MeasurementCount && generated.Sex; ++n) {
            if (!generated.Tenths[n])
                continue;
            population.Expected.Add(n, *generated.Sex, ExpectedVerdict(n, *generated.Tenths[n]));
            measured = true;
        }
        ++(measured ? population.Lines.Used : population.Lines.LeftOut);
        if (measured)
            AddWholeCase(population.Cases.back(), *generated.Sex,
                         population.WholeCases[static_cast<std::size_t>(*generated.Sex)]);
    }
    return population;
}

struct TPopulationForm
{
    const char* Name;
    char Delimiter;
    const char* LineEnd;
    bool Windows1251;
};

void PrintTo(const TPopulationForm& form, std::ostream* os)
{
    *os << form.Name;
}

// The population in the form's delimiter, line ends and encoding.
TPopulation PopulationIn(const TPopulationForm& form)
{
    TPopulation population = MakePopulation(form.Delimiter, form.LineEnd);
    if (form.Windows1251)
        population.Text = ToWindows1251(population.Text);
    return population;
}

class SyntheticPopulationTest : public testing::TestWithParam<TPopulationForm>
{};

TEST_P(SyntheticPopulationTest, CountsMatchAnIndependentClassification)
{
    const TPopulationForm& form = GetParam();
    const TPopulation population = PopulationIn(form);
    std::istringstream in(population.Text);
    std::ostringstream problems;
    const TCaseFile file = ReadCaseFile(in, "population.csv", problems);

    ASSERT_EQ(file.Outcome, TCaseFileOutcome::cfRead) << problems.str().substr(0, 1000);
    EXPECT_EQ(file.Delimiter, form.Delimiter);
    EXPECT_EQ(file.Encoding, form.Windows1251 ? TTextEncoding::teWindows1251 : TTextEncoding::teUtf8);
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale})
            EXPECT_EQ(file.Tally.Row(n, sex), population.Expected.Row(n, sex))
                << "measurement " << n + 1 << (sex == TSex::sxMale ? " male" : " female");
    }
    EXPECT_EQ(file.Lines.Read, population.Lines.Read);
    EXPECT_EQ(file.Lines.Used, population.Lines.Used);
    EXPECT_EQ(file.Lines.LeftOut, population.Lines.LeftOut);
    EXPECT_EQ(file.Lines.Empty, 0U);
}

// The columns of the case table, counted from 0.
constexpr std::size_t SexField = 1;
constexpr std::size_t FirstCountField = 2 + 2 * MeasurementCount;
constexpr std::size_t NoteField = FirstCountField + VerdictCategoryCount;

std::size_t TextField(std::size_t n)
{
    return 2 + 2 * n;
}

// What the core's own sheet makes of the texts of a case table row, in the row's columns: the
// letters of each verdict box, the counts and the failure display's text.
std::vector<std::string> CoreSheetFields(const TMeasurementTexts& texts)
{
    std::vector<std::string> fields(NoteField + 1);
    try {
        const TVerdictCounts counts = RecalculateSheet(texts);
        for (std::size_t n = 0; n < MeasurementCount; ++n)
            fields[TextField(n) + 1] =
                Verdicts[n].empty() ? "" : Verdicts[n].substr(Verdicts[n].find_last_of(' ') + 1);
        for (std::size_t v = 0; v < VerdictCategoryCount; ++v)
            fields[FirstCountField + v] = std::to_string(counts.Counters[v]);
    } catch (const EOverflow&) {
        fields[NoteField] = "Floating point overflow.";
    } catch (const EInvalidOp&) {
        fields[NoteField] = "Invalid floating point operation.";
    }
    return fields;
}

// Why a row of the case table is not what was expected; empty when it is.
std::string RowMismatch(const std::vector<std::string>& row, const TExpectedCase& expected)
{
    if (row.size() != NoteField + 1)
        return std::to_string(row.size()) + " fields";
    if (row[0] != expected.Cells[0] || row[SexField] != expected.Cells[6])
        return "id or sex " + row[0] + " " + row[SexField];
    TMeasurementTexts texts;
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        texts[n] = row[TextField(n)];
        if (texts[n] != expected.Cells[n + (n < 5 ? 1 : 2)])
            return "text of measurement " + std::to_string(n + 1) + ": " + texts[n];
    }
    const std::vector<std::string> core = CoreSheetFields(texts);
    for (std::size_t field = TextField(0) + 1; field <= NoteField; field += field < FirstCountField ? 2 : 1) {
        if (row[field] != core[field])
            return "field " + std::to_string(field) + " is «" + row[field] + "», the core's sheet «" +
                   core[field] + "»";
    }
    if (row[NoteField] != expected.Failure)
        return "note «" + row[NoteField] + "», expected «" + expected.Failure + "»";
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        if (row[TextField(n) + 1] != expected.Letters[n])
            return "verdict " + std::to_string(n + 1) + " «" + row[TextField(n) + 1] + "», expected «" +
                   expected.Letters[n] + "»";
    }
    for (std::size_t v = 0; v < VerdictCategoryCount && expected.Failure.empty(); ++v) {
        if (row[FirstCountField + v] != std::to_string(expected.Counts[v]))
            return "count " + std::to_string(v) + " " + row[FirstCountField + v];
    }
    return {};
}

TEST_P(SyntheticPopulationTest, CaseTableAndWholeCasesMatchTheCoreAndAnIndependentClassification)
{
    const TPopulationForm& form = GetParam();
    const TPopulation population = PopulationIn(form);
    std::istringstream in(population.Text);
    std::ostringstream problems;
    std::ostringstream table;
    TCaseTableWriter caseRows(table);
    const TCaseFile file = ReadCaseFile(in, "population.csv", problems, &caseRows);

    for (const TSex sex : {TSex::sxMale, TSex::sxFemale}) {
        const TWholeCaseRow& got = file.WholeCases.Row(sex);
        const TWholeCaseRow& expected = population.WholeCases[static_cast<std::size_t>(sex)];
        EXPECT_EQ(got.Cases, expected.Cases);
        EXPECT_EQ(got.MoreMaleType, expected.MoreMaleType);
        EXPECT_EQ(got.AsMany, expected.AsMany);
        EXPECT_EQ(got.MoreFemaleType, expected.MoreFemaleType);
        EXPECT_EQ(got.DefiniteAgainstSex, expected.DefiniteAgainstSex);
        EXPECT_EQ(got.WindowFailed, expected.WindowFailed);
    }

    const TTextEncoding encoding = form.Windows1251 ? TTextEncoding::teWindows1251 : TTextEncoding::teUtf8;
    std::string text = table.str();
    ASSERT_EQ(text.starts_with(Utf8ByteOrderMark), !form.Windows1251);
    std::istringstream back(text.substr(form.Windows1251 ? 0 : Utf8ByteOrderMark.size()));
    TCsvReader reader(back, form.Delimiter);
    TCsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.FieldCount(), NoteField + 1);
    std::uint64_t mismatches = 0;
    std::string first;
    for (const TExpectedCase& expected : population.Cases) {
        ASSERT_TRUE(reader.Next(record));
        std::vector<std::string> row;
        for (std::size_t field = 0; field < record.FieldCount(); ++field)
            row.push_back(CellToUtf8(record.Field(field), encoding));
        if (const std::string why = RowMismatch(row, expected); !why.empty() && mismatches++ == 0)
            first = "line " + std::to_string(record.FirstLine) + ": " + why;
    }
    EXPECT_EQ(mismatches, 0U) << first;
    EXPECT_FALSE(reader.Next(record));
    EXPECT_EQ(caseRows.Rows(), population.Cases.size());
    std::size_t lineFeeds = 0;
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ++lineFeeds;
        lineEnds += at > 0 && text[at - 1] == '\r' ? 1 : 0;
    }
    EXPECT_EQ(lineFeeds, population.Cases.size() + 1);
    EXPECT_EQ(lineEnds, lineFeeds) << "every line ends with CR LF";
}

INSTANTIATE_TEST_SUITE_P(Forms, SyntheticPopulationTest,
                         testing::Values(TPopulationForm{"SemicolonCrLfUtf8", ';', "\r\n", false},
                                         TPopulationForm{"SemicolonCrLf1251", ';', "\r\n", true},
                                         TPopulationForm{"CommaLfUtf8", ',', "\n", false},
                                         TPopulationForm{"TabLf1251", '\t', "\n", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SyntheticPopulation, EveryVerdictAndEveryKindOfCellOccurs)
{
    // Otherwise the comparison above would prove less than it seems.
    const TPopulation population = MakePopulation(';', "\n");
    for (std::size_t n = 0; n < MeasurementCount; ++n) {
        for (const TSex sex : {TSex::sxMale, TSex::sxFemale}) {
            for (const std::uint64_t count : population.Expected.Row(n, sex))
                EXPECT_GT(count, 10U) << "measurement " << n + 1;
        }
    }
    EXPECT_GT(population.Lines.LeftOut, 100U);
    for (const TSex sex : {TSex::sxMale, TSex::sxFemale}) {
        const TWholeCaseRow& whole = population.WholeCases[static_cast<std::size_t>(sex)];
        for (const std::uint64_t count : {whole.MoreMaleType, whole.AsMany, whole.MoreFemaleType,
                                          whole.DefiniteAgainstSex, whole.WindowFailed})
            EXPECT_GT(count, 10U);
    }
    for (const char* form : {",", "e-1", " мм", "+NAN", "2e4932", "\"  "})
        EXPECT_NE(population.Text.find(form), std::string::npos) << form;
}

} // namespace
