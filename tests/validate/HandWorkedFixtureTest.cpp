// A bureau's small table (tests/data/validate/bureau-cases.csv, as Excel saves "CSV UTF-8": byte
// order mark, ';', CR LF), and the same table in Windows-1251, with every figure worked out by
// hand from the published ranges.
//
// Verdicts by case (height, width, measurement 11):
//   males    1 ДМ ДМ ДМ, 2 ДМ ДМ ДМ, 3 ВМ ВМ ВМ, 4 НП НП НП, 5 ВЖ ВМ ВЖ, 6 ДЖ ДЖ ДЖ,
//            7 ДМ ДМ (116,5 reads as 116) —
//   females  8 ДЖ ДЖ ДЖ, 9 ДЖ ДЖ ДЖ, 10 ВЖ ВЖ ВЖ, 11 НП НП НП, 12 ВМ ВМ ВМ, 13 ДМ ДМ ДМ,
//            14 — ДЖ (+NAN fails), 15 none none none (0, abc, 1000)
//   left out 16 (sex Н; НП ВЖ НП), 17 (no measurement); one empty line.
// Whole cases, by ДМ + ВМ against ДЖ + ВЖ: males 1, 2, 3, 7 more male-type, 4 as many, 5 and 6
// more female-type, 6 with a ДЖ; females 12 and 13 more male-type, 11 and 15 as many, 8, 9 and 10
// more female-type, 13 with a ДМ; 14 makes the window fail (+NAN), so it has no counts.
// The case table (tests/data/validate/bureau-cases-table.csv, and its Windows-1251 form made from
// it by iconv) was written by hand from these verdicts, the fixture's notes carried after them.
// Wilson intervals at z = 1.96: 2/7 8.2–64.1 %, 2/4 15.0–85.0 %, 2/8 7.1–59.1 %, 1/4 4.6–69.9 %,
// 2/6 9.7–70.0 %, 6/21 13.8–50.0 %, 5/12 19.3–68.0 %, 1/7 2.6–51.3 %, 3/7 15.8–75.0 %,
// 4/7 25.0–84.2 %.
#include "CaseFile.h"
#include "CaseTable.h"
#include "InputFormat.h"
#include "ResultsCsv.h"
#include "ValidationReport.h"
#include "Windows1251Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string DataFile(const std::string& name)
{
    std::ifstream in(OSTRAMEDA_TESTDATA "/validate/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FixtureText()
{
    return DataFile("bureau-cases.csv");
}

const std::string ExpectedResults = "measurement,sex,cases,dm,pm,u,df,pf,none\n"
                                    "1,M,7,3,1,1,1,1,0\n"
                                    "1,F,7,1,1,1,2,1,1\n"
                                    "2,M,7,3,2,1,1,0,0\n"
                                    "2,F,8,1,1,1,3,1,1\n"
                                    "3,M,0,0,0,0,0,0,0\n"
                                    "3,F,0,0,0,0,0,0,0\n"
                                    "4,M,0,0,0,0,0,0,0\n"
                                    "4,F,0,0,0,0,0,0,0\n"
                                    "5,M,0,0,0,0,0,0,0\n"
                                    "5,F,0,0,0,0,0,0,0\n"
                                    "6,M,0,0,0,0,0,0,0\n"
                                    "6,F,0,0,0,0,0,0,0\n"
                                    "7,M,0,0,0,0,0,0,0\n"
                                    "7,F,0,0,0,0,0,0,0\n"
                                    "8,M,0,0,0,0,0,0,0\n"
                                    "8,F,0,0,0,0,0,0,0\n"
                                    "9,M,0,0,0,0,0,0,0\n"
                                    "9,F,0,0,0,0,0,0,0\n"
                                    "10,M,0,0,0,0,0,0,0\n"
                                    "10,F,0,0,0,0,0,0,0\n"
                                    "11,M,6,2,1,1,1,1,0\n"
                                    "11,F,7,1,1,1,2,1,1\n"
                                    "case_all,M,7,,,,,,\n"
                                    "case_all,F,7,,,,,,\n"
                                    "case_more_male_type,M,4,,,,,,\n"
                                    "case_more_male_type,F,2,,,,,,\n"
                                    "case_as_many,M,1,,,,,,\n"
                                    "case_as_many,F,2,,,,,,\n"
                                    "case_more_female_type,M,2,,,,,,\n"
                                    "case_more_female_type,F,3,,,,,,\n"
                                    "case_definite_against_sex,M,1,,,,,,\n"
                                    "case_definite_against_sex,F,1,,,,,,\n"
                                    "case_window_error,M,0,,,,,,\n"
                                    "case_window_error,F,1,,,,,,\n";

const std::string ExpectedProblems =
    "cases.csv: строка 1: в подсчётах не используются столбцы: столбец 6 «Примечание»\n"
    "cases.csv: строка 15 (№ 14), столбец 5 «11»: «+NAN»: окно программы показало бы ошибку «Invalid "
    "floating "
    "point operation»; размер не учтён\n"
    "cases.csv: строка 17 (№ 16), столбец 2 «Пол»: пол «Н» не распознан (нужно М или Ж) — строка не учтена\n"
    "cases.csv: строка 18 (№ 17): нет ни одного размера — строка не учтена\n"
    "cases.csv: строка 8 (№ 7), столбец 4 «Ширина»: «116,5» — число читается до запятой, как в окне "
    "программы; "
    "дробную часть отделяйте точкой. Ячеек размеров с запятой: 1\n";

struct TFixtureForm
{
    const char* Name;
    std::string Text;
    TTextEncoding Encoding;
    std::string CaseTable;
};

void PrintTo(const TFixtureForm& form, std::ostream* os)
{
    *os << form.Name;
}

class HandWorkedFixture : public testing::TestWithParam<TFixtureForm>
{
protected:
    HandWorkedFixture()
    {
        std::istringstream in(GetParam().Text);
        m_file = ReadCaseFile(in, "cases.csv", m_problems, &m_caseRows);
    }

    TCaseFile m_file;
    std::ostringstream m_problems;
    std::ostringstream m_caseTable;
    TCaseTableWriter m_caseRows{m_caseTable};
};

TEST_P(HandWorkedFixture, CountsAreTheHandCountedOnes)
{
    EXPECT_EQ(m_file.Outcome, TCaseFileOutcome::cfRead);
    EXPECT_EQ(m_file.Encoding, GetParam().Encoding);
    std::ostringstream results;
    WriteResultsCsv(m_file.Tally, m_file.WholeCases, results);
    EXPECT_EQ(results.str(), ExpectedResults);
    EXPECT_EQ(m_file.Lines.Read, 18U);
    EXPECT_EQ(m_file.Lines.Used, 15U);
    EXPECT_EQ(m_file.Lines.LeftOut, 2U);
    EXPECT_EQ(m_file.Lines.Empty, 1U);
    EXPECT_EQ(m_file.Lines.Cases, 17U);
}

TEST_P(HandWorkedFixture, CaseTableIsTheHandWrittenOne)
{
    EXPECT_EQ(m_caseTable.str(), GetParam().CaseTable);
    EXPECT_EQ(m_caseRows.Rows(), 17U);
}

TEST_P(HandWorkedFixture, EveryProblemNamesItsLineAndColumn)
{
    EXPECT_EQ(m_problems.str(), ExpectedProblems);
}

// The section of the report that begins with `title`, up to the empty line after it.
std::string Section(const std::string& report, const std::string& title)
{
    const std::size_t begin = report.find("\n" + title + "\n");
    if (begin == std::string::npos)
        return "no section " + title;
    return report.substr(begin + 1, report.find("\n\n", begin + 1) - begin);
}

TEST_P(HandWorkedFixture, ReportShowsTheHandWorkedRates)
{
    std::ostringstream out;
    WriteValidationReport(m_file, "cases.csv", out);
    const std::string report = out.str();
    const std::string heading = "           Случаев       ДМ       ВМ       НП       ДЖ       ВЖ      нет\n";

    EXPECT_EQ(Section(report, "1. Высота"),
              "1. Высота\n" + heading +
                  "  мужчины        7        3        1        1        1        1        0\n"
                  "  женщины        7        1        1        1        2        1        1\n"
                  "  Ошибки достоверных показателей (ДЖ у мужчин, ДМ у женщин): 2 из 7 = 28,6 % (95 % ДИ "
                  "8,2–64,1 %)\n"
                  "  Ошибки вероятных показателей (ВЖ у мужчин, ВМ у женщин): 2 из 4 = 50,0 % (95 % ДИ "
                  "15,0–85,0 %)\n"
                  "  Доля НП: 2 из 14 = 14,3 %\n");
    EXPECT_EQ(Section(report, "2. Ширина"),
              "2. Ширина\n" + heading +
                  "  мужчины        7        3        2        1        1        0        0\n"
                  "  женщины        8        1        1        1        3        1        1\n"
                  "  Ошибки достоверных показателей (ДЖ у мужчин, ДМ у женщин): 2 из 8 = 25,0 % (95 % ДИ "
                  "7,1–59,1 %)\n"
                  "  Ошибки вероятных показателей (ВЖ у мужчин, ВМ у женщин): 1 из 4 = 25,0 % (95 % ДИ "
                  "4,6–69,9 %)\n"
                  "  Доля НП: 2 из 15 = 13,3 %\n");
    EXPECT_EQ(Section(report, "3. Длина латерного края"),
              "3. Длина латерного края\n" + heading +
                  "  мужчины        0        0        0        0        0        0        0\n"
                  "  женщины        0        0        0        0        0        0        0\n"
                  "  Ошибки достоверных показателей (ДЖ у мужчин, ДМ у женщин): достоверных показателей нет\n"
                  "  Ошибки вероятных показателей (ВЖ у мужчин, ВМ у женщин): вероятных показателей нет\n"
                  "  Доля НП: измеренных случаев нет\n");
    EXPECT_EQ(Section(report, "11. Проекционная ширина суставной впадины"),
              "11. Проекционная ширина суставной впадины\n" + heading +
                  "  мужчины        6        2        1        1        1        1        0\n"
                  "  женщины        7        1        1        1        2        1        1\n"
                  "  Ошибки достоверных показателей (ДЖ у мужчин, ДМ у женщин): 2 из 6 = 33,3 % (95 % ДИ "
                  "9,7–70,0 %)\n"
                  "  Ошибки вероятных показателей (ВЖ у мужчин, ВМ у женщин): 2 из 4 = 50,0 % (95 % ДИ "
                  "15,0–85,0 %)\n"
                  "  Доля НП: 2 из 13 = 15,4 %\n");
    const std::string pooled = "Все размеры вместе (каждый измеренный размер случая считается отдельно)";
    EXPECT_EQ(Section(report, pooled),
              pooled + "\n" + heading +
                  "  мужчины       20        8        4        3        3        2        0\n"
                  "  женщины       22        3        3        3        7        3        3\n"
                  "  Ошибки достоверных показателей (ДЖ у мужчин, ДМ у женщин): 6 из 21 = 28,6 % (95 % ДИ "
                  "13,8–50,0 %)\n"
                  "  Ошибки вероятных показателей (ВЖ у мужчин, ВМ у женщин): 5 из 12 = 41,7 % (95 % ДИ "
                  "19,3–68,0 %)\n"
                  "  Доля НП: 6 из 42 = 14,3 %\n");
    const std::string wholeCases =
        "Случаи целиком (счётчики показателей каждого случая, как их показывает окно программы)";
    EXPECT_EQ(Section(report, wholeCases),
              wholeCases +
                  "\n"
                  "  мужчины, случаев: 7\n"
                  "    мужских показателей (ДМ + ВМ) больше, чем женских (ДЖ + ВЖ): 4 из 7 = 57,1 % (95 % ДИ "
                  "25,0–84,2 %)\n"
                  "    поровну: 1 из 7 = 14,3 % (95 % ДИ 2,6–51,3 %)\n"
                  "    женских больше, чем мужских: 2 из 7 = 28,6 % (95 % ДИ 8,2–64,1 %)\n"
                  "    хотя бы один ДЖ (достоверный показатель другого пола): 1 из 7 = 14,3 % (95 % ДИ "
                  "2,6–51,3 %)\n"
                  "  женщины, случаев: 7\n"
                  "    мужских показателей (ДМ + ВМ) больше, чем женских (ДЖ + ВЖ): 2 из 7 = 28,6 % (95 % ДИ "
                  "8,2–64,1 %)\n"
                  "    поровну: 2 из 7 = 28,6 % (95 % ДИ 8,2–64,1 %)\n"
                  "    женских больше, чем мужских: 3 из 7 = 42,9 % (95 % ДИ 15,8–75,0 %)\n"
                  "    хотя бы один ДМ (достоверный показатель другого пола): 1 из 7 = 14,3 % (95 % ДИ "
                  "2,6–51,3 %)\n"
                  "  Не вошли случаи, на которых окно программы показало бы ошибку: мужчин 0, женщин 1.\n"
                  "  Это описание случаев файла, а не заключение эксперта: пол случая по его счётчикам "
                  "программа не определяет.\n");
    EXPECT_NE(report.find(
                  "\nСтрок после заголовка: 18; учтено случаев: 15; не учтено строк: 2; пустых строк: 1.\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HandWorkedFixture,
    testing::Values(TFixtureForm{"AsSaved", FixtureText(), TTextEncoding::teUtf8,
                                 DataFile("bureau-cases-table.csv")},
                    TFixtureForm{"Windows1251", ToWindows1251(FixtureText().substr(Utf8ByteOrderMark.size())),
                                 TTextEncoding::teWindows1251, DataFile("bureau-cases-table-1251.csv")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(HandWorkedFixture, ReportNamesFileEncodingDelimiterAndIdColumn)
{
    std::istringstream in(ToWindows1251(FixtureText().substr(Utf8ByteOrderMark.size())));
    std::ostringstream problems;
    std::ostringstream out;
    WriteValidationReport(ReadCaseFile(in, "cases.csv", problems), "cases.csv", out);
    EXPECT_TRUE(
        out.str().starts_with("Проверка таблицы Л. А. Кошелева (1971) на случаях с известным полом\n"
                              "Файл: cases.csv (кодировка Windows-1251: строка 1 не в UTF-8, разделитель "
                              "«;»)\n"
                              "Номер случая: столбец 1 «№».\n"))
        << out.str();
}

} // namespace
