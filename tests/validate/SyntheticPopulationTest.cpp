// A generated population of 20,000 cases, written in each delimiter and encoding a spreadsheet
// uses: the counts and the figures of whole cases must be those of an independent classification
// of the generated values, by whole tenths of a millimetre against the published break points,
// without the program's table, its reading rule or any floating point.
#include "../core/PublishedRanges.h"
#include "CaseFile.h"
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

TEST_P(SyntheticPopulationTest, WholeCasesMatchAnIndependentClassification)
{
    const TPopulationForm& form = GetParam();
    const TPopulation population = PopulationIn(form);
    std::istringstream in(population.Text);
    std::ostringstream problems;
    const TCaseFile file = ReadCaseFile(in, "population.csv", problems);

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
