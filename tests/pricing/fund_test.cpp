#include "pricing/fund.hpp"

#include <gtest/gtest.h>

namespace kavozel {
namespace {

TEST(FundProjection, MatchesFiguresWorkedSeparately) {
    const Fund fund{.lives = 35, .payingTerm = 10, .policyTerm = 20, .premium = 100000, .cover = 1000000};
    const Projection low = project(fund, 0.04);
    const Projection high = project(fund, 0.08);
    EXPECT_NEAR(low.finalValue(), 1448196, 0.5);
    EXPECT_NEAR(high.finalValue(), 2637023, 0.5);
    // In year 8 only the faster fund has outgrown the cover.
    EXPECT_EQ(low.flows[7].onDeath, 1000000);
    EXPECT_NEAR(high.flows[7].onDeath, 1026415, 0.5);
}

TEST(FundProjection, EndsWhenItCannotPayForTheCover) {
    const Projection projection =
        project({.lives = 60, .payingTerm = 1, .policyTerm = 20, .premium = 12000, .cover = 1000000}, 0.04);
    EXPECT_EQ(projection.runsOutIn, 4);
    EXPECT_EQ(projection.finalValue(), 0);
    EXPECT_EQ(projection.flows[3].onDeath, 0);
}

TEST(FundProjection, RefusesATermThatNoPolicyCanHave) {
    // As a page that lost its term would ask: a fault for the page, and not a step past the end.
    for (const int term : {0, -3}) {
        EXPECT_THROW(
            project({.lives = 35, .payingTerm = 10, .policyTerm = term, .premium = 1000, .cover = 1000},
                    0.04),
            std::logic_error);
    }
}

}  // namespace
}  // namespace kavozel
