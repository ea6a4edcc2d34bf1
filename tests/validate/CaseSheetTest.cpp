// One case as the main window shows it: the core's recomputation of the sheet, and the text of
// the window's failure display when it fails.
#include "CaseSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TFullStopCase
{
    const char* Message;
    const char* Shown;
};

class FailureDisplayTextTest : public testing::TestWithParam<TFullStopCase>
{};

// The same rule, and the same cases, as the window's failure display (tests/app/FailureDisplayTest).
TEST_P(FailureDisplayTextTest, AppendsAFullStopOnlyAfterCharactersAboveIt)
{
    EXPECT_EQ(FailureDisplayText(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FailureDisplayTextTest,
    testing::Values(TFullStopCase{"Invalid floating point operation", "Invalid floating point operation."},
                    TFullStopCase{"Floating point overflow", "Floating point overflow."},
                    TFullStopCase{"Нет доступа к реестру", "Нет доступа к реестру."},
                    TFullStopCase{"Why?", "Why?."}, TFullStopCase{"Version 5", "Version 5."},
                    TFullStopCase{"Path /", "Path /."}, TFullStopCase{"Done.", "Done."},
                    TFullStopCase{"Stop!", "Stop!"}, TFullStopCase{"Comma,", "Comma,"},
                    TFullStopCase{"Dash -", "Dash -"}, TFullStopCase{"Trailing blank ", "Trailing blank "},
                    TFullStopCase{"", ""}));

struct TSheetCase
{
    const char* Name;
    // Texts of boxes 1, 2 and 5; the others are empty.
    const char* Box1;
    const char* Box2;
    const char* Box5;
    const char* Failure;
};

void PrintTo(const TSheetCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RecalculateCaseTest : public testing::TestWithParam<TSheetCase>
{};

// The texts that the window's own tests show to fail, and their order: every text is converted
// before any value is classified, so an overflow anywhere wins over a not-a-number before it.
TEST_P(RecalculateCaseTest, FailsAsTheWindowFails)
{
    TMeasurementTexts texts;
    texts[0] = GetParam().Box1;
    texts[1] = GetParam().Box2;
    texts[4] = GetParam().Box5;
    TCaseSheet sheet;
    sheet.Failure = "left from the case before";
    RecalculateCase(texts, sheet);
    EXPECT_EQ(sheet.Failure, GetParam().Failure);
    EXPECT_EQ(sheet.Complete(), std::string(GetParam().Failure).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecalculateCaseTest,
    testing::Values(TSheetCase{"Complete", "168", "", "90", ""},
                    TSheetCase{"NotANumber", "+NAN", "", "", "Invalid floating point operation."},
                    TSheetCase{"NegativeNotANumber", "", "-NAN", "", "Invalid floating point operation."},
                    TSheetCase{"Overflow", "", "", "2e4932", "Floating point overflow."},
                    TSheetCase{"OverflowOfALongerMantissa", "12e4931", "", "", "Floating point overflow."},
                    TSheetCase{"OverflowAfterANotANumber", "+NAN", "", "2e4932", "Floating point overflow."},
                    TSheetCase{"UnsignedNanIsNoNumber", "NAN", "", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RecalculateCase, VerdictsAndCountsAreTheSheetsOwn)
{
    using enum TSexVerdict;
    TMeasurementTexts texts;
    texts[0] = "168";
    texts[1] = "96";
    texts[4] = "90";
    texts[10] = "28.5";
    TCaseSheet sheet;
    RecalculateCase(texts, sheet);
    ASSERT_TRUE(sheet.Complete());
    EXPECT_EQ(sheet.Verdicts,
              (std::array{svDefinitelyMale, svDefinitelyFemale, svNone, svNone, svDefinitelyFemale, svNone,
                          svNone, svNone, svNone, svNone, svUndetermined}));
    EXPECT_EQ(sheet.Counts.Counters, (std::array<int, 5>{1, 0, 1, 2, 0}));
    for (std::size_t n = 0; n < MeasurementCount; ++n)
        EXPECT_EQ(VerdictString(sheet.Verdicts[n]), Verdicts[n])
            << "box " << n + 1 << " as the window shows it";
}

TEST(RecalculateCase, LettersAreTheWindowsWithoutItsBlanks)
{
    using enum TSexVerdict;
    EXPECT_EQ(VerdictLetters(svDefinitelyMale), "ДМ");
    EXPECT_EQ(VerdictLetters(svProbablyMale), "ВМ");
    EXPECT_EQ(VerdictLetters(svUndetermined), "НП");
    EXPECT_EQ(VerdictLetters(svDefinitelyFemale), "ДЖ");
    EXPECT_EQ(VerdictLetters(svProbablyFemale), "ВЖ");
    EXPECT_EQ(VerdictLetters(svNone), "");
}

} // namespace
