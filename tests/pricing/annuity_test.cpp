#include "pricing/annuity.hpp"

#include <gtest/gtest.h>

namespace kavozel {
namespace {

double incomeOf(const Annuity& annuity) { return annuityFromPremium(annuity, 1e6).income; }

TEST(Annuity, MatchesFiguresWorkedFromTheLifeTable) {
    EXPECT_NEAR(incomeOf({60}), 70483, 0.5);
    EXPECT_NEAR(incomeOf({.lives = 60, .returnsPrice = true}), 1e6 * (0.98 - 0.29028) / 13.9041, 1);
    EXPECT_NEAR(incomeOf({.lives = 60, .deferment = 20}), 980000 / (0.29508 * 7.5484), 10);

    // Each payment is whole rupees, and the year's income is their sum.
    const Annuity monthly{.lives = 60, .instalments = {12, 0.96}};
    const AnnuityPolicy fromPrice = annuityFromPremium(monthly, 1e6);
    EXPECT_EQ(fromPrice.payment(), 5639);
    EXPECT_EQ(fromPrice.income, 12 * 5639);
    EXPECT_EQ(fromPrice.flows.back().onSurvival, 12 * 5639);
    const AnnuityPolicy fromIncome = annuityFromIncome(monthly, 70483 * 0.96);
    EXPECT_EQ(fromIncome.payment(), 5639);
    EXPECT_NEAR(fromIncome.premium, 1e6, 0.5 / 0.96 * 12 * 1e6 / 70483);
}

// Where the price is returned, little of the annuity hangs on survival, and expenses could turn these round.
TEST(Annuity, EachTermMovesItTheRightWayAtEveryAge) {
    for (int age = 40; age <= 80; age += 5) {
        for (const auto& [payingTerm, deferment] : {std::pair{1, 0}, {1, 1}, {1, 10}, {5, 5}, {10, 10}}) {
            for (const double addition : {0.0, basis::guaranteedAddition}) {
                SCOPED_TRACE(testing::Message() << age << " " << payingTerm << " " << deferment);
                const double income = incomeOf({age, payingTerm, deferment, true, addition});
                EXPECT_LT(income, incomeOf({age, payingTerm, deferment}));
                EXPECT_LT(income, incomeOf({age + 1, payingTerm, deferment, true, addition}));
                EXPECT_LT(income, incomeOf({age, payingTerm, deferment + 1, true, addition}));
                EXPECT_GT(income,
                          incomeOf({Lives::lastSurvivor(age, 60), payingTerm, deferment, true, addition}));
            }
        }
    }
}

TEST(Annuity, ALifeIncomeFromSavingsBalancesToTheEndOfTheTable) {
    for (const Lives& lives : {Lives(45), Lives::lastSurvivor(65, 45)}) {
        const SavingsPolicy policy = savingsFromPremium(savingsForLifeIncome(lives, 10, 10), 100000);
        const PresentValues values = presentValues(policy.flows, lives);
        // The income is rounded to whole rupees, and its value by as much as half a rupee of it is worth.
        EXPECT_NEAR(0.95 * values.premiums, values.benefits, 0.5 * values.benefits / policy.benefit);
    }
}

TEST(Annuity, AMuchOlderSecondLifeDoesNotRaiseADeferredAnnuity) {
    const auto income = [](const Lives& lives) {
        return annuityFromPremium({.lives = lives, .deferment = 10, .returnsPrice = true}, 1e6).income;
    };
    EXPECT_LE(income(Lives::lastSurvivor(45, 85)), income(45));
}

}  // namespace
}  // namespace kavozel
