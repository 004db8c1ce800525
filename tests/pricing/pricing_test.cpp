#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pricing/annuity.hpp"
#include "pricing/basis.hpp"
#include "pricing/cover.hpp"
#include "pricing/needs.hpp"
#include "pricing/savings.hpp"

namespace kavozel {
namespace {

TEST(Pricing, MatchesTheStandardUltimateLifeTable) {
    const struct {
        int age;
        double lives, annuity, assurance, endowment;
    } table[] = {{20, 100000.0, 19.9664, 0.04922, 0.61224},
                 {40, 99338.3, 18.4578, 0.12106, 0.60920},
                 {60, 96634.1, 14.9041, 0.29028, 0.57864},
                 {80, 75657.2, 8.5484, 0.59293, 0.33952}};
    Flows endowment(10);
    endowment.back().onSurvival = 1;
    for (const auto& row : table) {
        EXPECT_NEAR(100000 * survival(20, row.age - 20), row.lives, 0.05);
        EXPECT_NEAR(annuityDue(row.age, 130), row.annuity, 5e-5);
        EXPECT_NEAR(presentValues(Flows(130, {.onDeath = 1}), row.age).benefits, row.assurance, 5e-6);
        EXPECT_NEAR(presentValues(endowment, row.age).benefits, row.endowment, 5e-6);
    }
}

// Nobody lives beyond 130, so a life income bought at 60 is laid out for 71 years, the last being the one in
// which everybody has died.
TEST(Pricing, TheLifeTableEndsAt130) {
    EXPECT_GT(survival(60, 70), 0);
    EXPECT_EQ(survival(60, 71), 0);
    EXPECT_EQ(annuityFromPremium({60}, 1e6).flows.size(), 71u);
}

TEST(Pricing, CoverAndItsReturnOfPremium) {
    EXPECT_EQ(price({34, 10, 25, 1e7}).premium, 18859);
    // The extra premium, free of expenses, is worth exactly what is paid back.
    const CoverPolicy returning = price({34, 10, 25, 1e7, true});
    Flows extra(25);
    addPremium(extra, returning.premium - 18859, 10);
    extra.back().onSurvival = 10 * returning.premium;
    const PresentValues values = presentValues(extra, 34);
    EXPECT_NEAR(values.premiums, values.benefits, 10);
}

TEST(Pricing, CoverFallsWithTheBalanceOfALoan) {
    const CoverPolicy policy =
        price({.lives = 40, .payingTerm = 1, .policyTerm = 15, .sum = 5e6, .fallsWith = Loan{20, 0.085}});
    // Worked separately, from a repayment schedule.
    EXPECT_EQ(policy.premium, 45512);
    EXPECT_EQ(policy.flows.front().onDeath, 5e6);
    EXPECT_EQ((Loan{20, 0.085}.owed(22)), 0);
}

TEST(Pricing, SavingsBalanceInBothDirections) {
    const Savings endowment{.lives = 35, .payingTerm = 10, .policyTerm = 20, .maturity = 1};
    EXPECT_NEAR(savingsFromPremium(endowment, 100000).maturitySum(), 2039683, 0.5);
    EXPECT_NEAR(savingsFromBenefit(endowment, 2039683).premium, 100000, 0.5);

    const SavingsPolicy income = savingsFromPremium({50, 8, 30, {.firstYear = 2, .years = 29}, 0, 1}, 100000);
    const PresentValues values = presentValues(income.flows, 50);
    // The income is rounded to whole rupees, and its value by as much as half a rupee of it is worth.
    EXPECT_NEAR(0.95 * values.premiums, values.benefits, 0.5 * values.benefits / income.benefit);
}

// Whatever is solved for is whole rupees, and so is everything worked out from it.
TEST(Pricing, SavingsPayWholeRupees) {
    const Savings rising{.lives = 40,
                         .payingTerm = 10,
                         .policyTerm = 10,
                         .income = {.firstYear = 11, .years = 20, .growth = 0.05},
                         .maturity = 3.3,
                         .premiumsReturned = 0.95,
                         .participating = true};
    for (const SavingsPolicy& policy :
         {savingsFromPremium(rising, 123457), savingsFromBenefit(rising, 54321)}) {
        EXPECT_EQ(policy.premium, std::round(policy.premium));
        EXPECT_EQ(policy.flows.front().onDeath, 10 * policy.premium);
        for (const Year& year : policy.flows) EXPECT_EQ(year.onSurvival, std::round(year.onSurvival));
        EXPECT_EQ(policy.flows[11].onSurvival - policy.flows[10].onSurvival, policy.rise());
        for (const double bonus : bonuses(policy, 0.08, false)) EXPECT_EQ(bonus, std::round(bonus));
    }
    EXPECT_EQ(savingsFromPremium(rising, 123457).benefit,
              std::round(savingsFromPremium(rising, 123457).benefit));
    EXPECT_EQ(savingsFromBenefit(rising, 54321).benefit, 54321);

    Savings monthly = rising;
    monthly.income.instalments = 12;
    EXPECT_EQ(std::fmod(savingsFromPremium(monthly, 123457).benefit, 12), 0);
}

// An income from the second year keeps the value low, so that from the tenth premium on, death pays the
// premiums paid and 5% more. The income is worked out apart, with the cost of that cover in each year.
TEST(Pricing, DeathPaysAtLeastThePremiumsPaidAndFivePercent) {
    const SavingsPolicy policy = savingsFromPremium(
        {.lives = 50, .payingTerm = 12, .policyTerm = 30, .income = {.firstYear = 2, .years = 29}}, 100000);
    EXPECT_EQ(policy.benefit, 56413);
    EXPECT_EQ(policy.flows[8].onDeath, 1000000);
    EXPECT_EQ(policy.flows[9].onDeath, 1050000);
    EXPECT_EQ(policy.flows[11].onDeath, 1260000);
    EXPECT_EQ(policy.flows[29].onDeath, 1260000);
}

TEST(Pricing, AtHighAgesTheCoverGivesWayBeforeTheSavings) {
    const SavingsPolicy policy = savingsFromPremium(
        {.lives = 75, .payingTerm = 5, .policyTerm = 10, .maturity = 1, .participating = true}, 100000);
    EXPECT_NEAR(policy.maturitySum(), 500000, 50);
    EXPECT_LT(policy.lifeCover(), 1000000);
}

// In the last year of the table nobody lives through it, and afterwards an income for life is owed to nobody.
TEST(Pricing, AnIncomeForLifeEndsWithTheTable) {
    constexpr int age = 60;
    const Savings toTheEnd{.lives = age,
                           .payingTerm = 10,
                           .policyTerm = 10,
                           .income = {.firstYear = 11, .years = basis::lastAge - age - 9, .forLife = true}};
    const SavingsPolicy policy = savingsFromPremium(toTheEnd, 100000);
    ASSERT_EQ(std::ssize(policy.flows), basis::lastAge + 1 - age);
    EXPECT_EQ(toTheEnd.lives.deathRate(basis::lastAge + 1 - age), 1);
    EXPECT_GT(policy.benefit, 0);
    for (const double value : policy.values) EXPECT_TRUE(std::isfinite(value));
    EXPECT_TRUE(std::isfinite(premiumPerBenefit(toTheEnd)));

    EXPECT_GT(commutedValue(policy, 20), 0);
    EXPECT_TRUE(std::isnan(commutedValue(policy, basis::lastAge + 1 - age)));
    EXPECT_TRUE(std::isnan(commutedValue(policy, std::numeric_limits<double>::quiet_NaN())));
}

TEST(Pricing, BonusesAreWhatAHigherRateAdds) {
    const SavingsPolicy policy = savingsFromPremium(
        {.lives = 20, .payingTerm = 1, .policyTerm = 10, .maturity = 1, .participating = true}, 100000);
    EXPECT_NEAR(bonuses(policy, 0.08, false).front(), 95000 * 0.05, 0.01);
    EXPECT_NEAR(policy.maturitySum() + bonuses(policy, 0.08, true).back(), 95000 * 2.158925, 100);
}

// The yearly return halves the range from -50% to 50% 24 times and takes the middle of what is left: an odd
// number of 2^-25ths, within 2^-25 of the exact rate, at which the premiums grow to the payment to the rupee.
TEST(Pricing, TheYearlyReturnIsFoundByHalving) {
    const struct {
        double premium;
        int payingTerm, policyTerm;
        double payment, exactRate;  // worked apart, to fifteen places
    } cases[] = {{60000, 12, 16, 1156570, 0.0450254295310236}, {100000, 5, 10, 200000, -0.109720488058657}};
    for (const auto& [premium, payingTerm, policyTerm, payment, exactRate] : cases) {
        Flows flows(policyTerm);
        addPremium(flows, premium, payingTerm);
        flows.back().onSurvival = payment;
        const double rate = survivorsReturn(flows);
        const double steps = std::ldexp(rate, 25);
        EXPECT_EQ(steps, std::round(steps)) << exactRate;
        EXPECT_EQ(std::abs(std::fmod(steps, 2)), 1) << exactRate;
        EXPECT_LE(std::abs(rate - exactRate), std::ldexp(1, -25)) << exactRate;
        double grown = 0;
        for (const Year& year : flows) grown = (grown + year.premium) * (1 + rate);
        EXPECT_NEAR(grown, payment, 0.5) << exactRate;
    }
}

TEST(Pricing, Needs) {
    EXPECT_NEAR(humanLifeValue(1000, 59), 1000 * survival(59, 1) / 1.05, 1e-9);
    EXPECT_EQ(
        protectionGap({.age = 50, .coverAge = 40, .annualExpenses = 1e6, .loan = 300, .existingCover = 100}),
        200);
    EXPECT_EQ(
        protectionGap({.age = 30, .coverAge = 60, .annualExpenses = 10, .loan = 0, .existingCover = 1e6}), 0);
}

}  // namespace
}  // namespace kavozel
