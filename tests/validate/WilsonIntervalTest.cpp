// The 95 % Wilson score interval against published values, and the error rates it is taken of.
#include "WilsonInterval.h"
#include "VerdictTally.h"

#include <gtest/gtest.h>

namespace {

using enum TSexVerdict;

struct TWilsonCase
{
    TProportion Proportion;
    double Low;
    double High;
};

void PrintTo(const TWilsonCase& c, std::ostream* os)
{
    *os << c.Proportion.Count << " of " << c.Proportion.Total;
}

class WilsonIntervalTest : public testing::TestWithParam<TWilsonCase>
{};

TEST_P(WilsonIntervalTest, MatchesThePublishedInterval)
{
    const TInterval interval = WilsonInterval(GetParam().Proportion);
    EXPECT_NEAR(interval.Low, GetParam().Low, 5e-5);
    EXPECT_NEAR(interval.High, GetParam().High, 5e-5);
}

// The first four are the worked examples of Newcombe, "Two-sided confidence intervals for the
// single proportion", Statistics in Medicine 17 (1998), by his method 3 (the score interval without
// continuity correction); the others by the formula with z = 1.959964.
INSTANTIATE_TEST_SUITE_P(Newcombe1998, WilsonIntervalTest,
                         testing::Values(TWilsonCase{{81, 263}, 0.2553, 0.3662},
                                         TWilsonCase{{15, 148}, 0.0624, 0.1605},
                                         TWilsonCase{{0, 20}, 0.0, 0.1611},
                                         TWilsonCase{{1, 29}, 0.0061, 0.1718},
                                         TWilsonCase{{29, 29}, 0.8830, 1.0}, TWilsonCase{{1, 1}, 0.2065, 1.0},
                                         TWilsonCase{{2, 4}, 0.1500, 0.8500}));

TEST(WilsonInterval, NoneAndAllReachTheEndsExactly)
{
    for (const std::uint64_t total : {1U, 3U, 1000U, 1000000U}) {
        EXPECT_EQ(WilsonInterval({0, total}).Low, 0.0);
        EXPECT_EQ(WilsonInterval({total, total}).High, 1.0);
        EXPECT_GT(WilsonInterval({0, total}).High, 0.0);
        EXPECT_LT(WilsonInterval({total, total}).Low, 1.0);
    }
}

TEST(ErrorRates, CountTheWrongVerdictsOfEachKindAmongAllOfThatKind)
{
    // Counts in the order ДМ, ВМ, НП, ДЖ, ВЖ, none; each figure different so that a mix-up shows.
    const TVerdictRow male{40, 20, 11, 3, 5, 2};
    const TVerdictRow female{7, 13, 17, 50, 30, 1};
    const TProportion definite = DefiniteErrors(male, female);
    EXPECT_EQ(definite.Count, 3U + 7U);
    EXPECT_EQ(definite.Total, 40U + 3U + 7U + 50U);
    const TProportion probable = ProbableErrors(male, female);
    EXPECT_EQ(probable.Count, 5U + 13U);
    EXPECT_EQ(probable.Total, 20U + 5U + 13U + 30U);
    const TProportion undetermined = Undetermined(male, female);
    EXPECT_EQ(undetermined.Count, 11U + 17U);
    EXPECT_EQ(undetermined.Total, 81U + 118U);
}

TEST(VerdictTally, PoolsEachSexOverTheElevenMeasurements)
{
    TVerdictTally tally;
    tally.Add(0, TSex::sxMale, svDefinitelyMale);
    tally.Add(10, TSex::sxMale, svDefinitelyMale);
    tally.Add(5, TSex::sxMale, svNone);
    tally.Add(5, TSex::sxFemale, svProbablyFemale);
    EXPECT_EQ(tally.Pooled(TSex::sxMale), (TVerdictRow{2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(tally.Pooled(TSex::sxFemale), (TVerdictRow{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(CaseCount(tally.Pooled(TSex::sxMale)), 3U);
}

} // namespace
