// A bureau's register of unidentified remains as the command meets it: the case code «Шифр» first,
// measurements by name and number in their own order, no sex, the place of the find last
// (tests/data/validate/remains-register.csv, as Excel saves "CSV UTF-8", and the same in
// Windows-1251). The case table (remains-register-table.csv) was written by hand: the verdicts are
// those of the same texts in bureau-cases.csv; the third find has no code and is named by its line.
#include "InputFormat.h"
#include "TestFolder.h"
#include "ValidateCommand.h"
#include "Windows1251Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string DataFile(const std::string& name)
{
    return ReadBytes(fs::path(OSTRAMEDA_TESTDATA) / "validate" / name);
}

std::string WithoutByteOrderMark(const std::string& utf8)
{
    return utf8.substr(Utf8ByteOrderMark.size());
}

struct TRegisterForm
{
    const char* Name;
    std::string Cases;
    std::string CaseTable;
};

void PrintTo(const TRegisterForm& form, std::ostream* os)
{
    *os << form.Name;
}

class RegisterColumns : public testing::Test
{
protected:
    // Runs the command on `cases` with a case table; the table's bytes.
    std::string RunWithCaseTable(const std::string& cases)
    {
        const fs::path input = m_folder.Path() / "remains.csv";
        std::ofstream(input, std::ios::binary) << cases;
        const fs::path table = m_folder.Path() / "out.csv";
        const std::vector<fs::path> arguments{input, "--cases", table};
        EXPECT_EQ(RunValidateCommand(arguments, m_out, m_err), ExitCasesUsed) << m_err.str();
        return ReadBytes(table);
    }

    bool Said(const std::ostringstream& stream, const std::string& text) const
    {
        return stream.str().find(text) != std::string::npos;
    }

    TTestFolder m_folder;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

class RegisterFormTest : public RegisterColumns, public testing::WithParamInterface<TRegisterForm>
{};

TEST_P(RegisterFormTest, CodeNamesTheCasesAndThePlaceComesBack)
{
    EXPECT_EQ(RunWithCaseTable(GetParam().Cases), GetParam().CaseTable);
    EXPECT_TRUE(Said(m_out, "\nНомер случая: столбец 1 «Шифр».\n")) << m_out.str();
    EXPECT_TRUE(Said(m_out, " (случаев: 5; после «Примечание» перенесены как есть: столбец 5 «Место»).\n"))
        << m_out.str();
    EXPECT_TRUE(Said(m_err, ": строка 1: в подсчётах не используются столбцы: столбец 5 «Место»\n"))
        << m_err.str();
    EXPECT_FALSE(Said(m_err, "Шифр»\n")) << "the code column is not called unused: " << m_err.str();
    EXPECT_TRUE(Said(m_err, ": строка 5 (№ А-20/2024): полей меньше, чем столбцов в заголовке (4 из 5)"))
        << m_err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RegisterFormTest,
    testing::Values(
        TRegisterForm{"AsSaved", DataFile("remains-register.csv"), DataFile("remains-register-table.csv")},
        TRegisterForm{"Windows1251", ToWindows1251(WithoutByteOrderMark(DataFile("remains-register.csv"))),
                      ToWindows1251(WithoutByteOrderMark(DataFile("remains-register-table.csv")))}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RegisterColumns, CodeGoesBeforeTheRunningNumberWhichIsCarried)
{
    const std::string table = RunWithCaseTable("№ п/п;Пол;Высота;Шифр\r\n1;М;170;А-1\r\n2;Ж;135;\r\n");
    EXPECT_TRUE(Said(m_out, "\nНомер случая: столбец 4 «Шифр».\n")) << m_out.str();
    EXPECT_TRUE(Said(m_err, ": строка 1: в подсчётах не используются столбцы: столбец 1 «№ п/п»\n"))
        << m_err.str();
    EXPECT_NE(table.find(";Примечание;№ п/п\r\nА-1;М;170;ДМ;"), std::string::npos) << table;
    EXPECT_NE(table.find(";1;0;0;0;0;;1\r\n3;Ж;135;ДЖ;"), std::string::npos) << table;
    EXPECT_TRUE(table.ends_with(";0;0;0;1;0;;2\r\n")) << table;
}

} // namespace
