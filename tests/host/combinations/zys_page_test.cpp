#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "pricing/regular_income.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(ZysPage, SumsTheChosenPoliciesAndNoOthers) {
    Adviser adviser("ZYS");
    adviser.slide("Commutation month", 7);
    adviser.click("TabPolicy3_BTN");
    adviser.step("Critical illness cover", 10);
    EXPECT_NE(adviser.line("Rider premium"), "");
    adviser.click("TabPolicy2_BTN");
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide("Premium-paying term", 6);
    adviser.slide("Commutation age", 50);
    adviser.click("TabAllPolicies_BTN");
    adviser.choose("Number of policies", "2 Policies");

    const SavingsPolicy first = savingsFromPremium(regularIncome(35, 10, 11, 25), 100000);
    const SavingsPolicy second = savingsFromPremium(regularIncome(35, 6, 6, 20), 100000);
    EXPECT_DOUBLE_EQ(adviser.headline(), first.benefit + second.benefit);
    // Each policy at its own age, the exact values added and then rounded.
    EXPECT_EQ(adviser.line("Commutation value at ages 50 and 60"),
              rupees(commutedAt(first, 60, 7) + commutedAt(second, 50, 7)));
    EXPECT_EQ(adviser.line("Total premiums"), "₹ 16,00,000");
    EXPECT_EQ(MyGlobals.Premium, 200000);
    EXPECT_FALSE(adviser.shown("TabPolicy3_BTN"));
}

TEST(ZysPage, ARiderStaysWithinItsPolicysLifeCover) {
    Adviser adviser("ZYS");
    adviser.click("TabPolicy2_BTN");
    adviser.step("Hospital care cover", 101);
    EXPECT_EQ(adviser.text("KRB_SumAssured2_txt"), "1000000");
    adviser.click("TabAllPolicies_BTN");
    adviser.step("Premium for each policy", -7);
    EXPECT_EQ(MyGlobals.KRB_SumAssured_P2, 300000);
}

TEST(ZysPage, EachPolicyKeepsItsOwnCommutationAgeWithinItsOwnIncome) {
    Adviser adviser("ZYS");
    adviser.click("TabPolicy1_BTN");
    adviser.slide("Commutation age", 46);
    adviser.click("TabPolicy2_BTN");
    EXPECT_EQ(adviser.text("ZYS_CommutationAge_txt"), "60");
    adviser.slide("Income term", 40);
    adviser.slide("Commutation age", 86);
    adviser.click("TabPolicy1_BTN");
    EXPECT_EQ(adviser.text("ZYS_CommutationAge_txt"), "46");

    adviser.click("TabAllPolicies_BTN");
    adviser.slide("Entry age", 60);
    EXPECT_EQ(MyGlobals.CommutationAge_P1, 71);
    EXPECT_EQ(MyGlobals.IncomeTerm_P2, 25) << "the income ends by age 100";
    const std::string value = adviser.line("Commutation value at ages 71, 73 and 86");
    EXPECT_NE(value, "");
    adviser.click("TabPolicy1_BTN");
    EXPECT_EQ(adviser.line("Commutation value at ages 71, 73 and 86"), value);
}

// Each policy pays its income from the year after its policy term, for its income term; the headline is
// paid in full only in the years that all the incomes share.
TEST(ZysPage, TheFullIncomeIsPaidOnlyInTheYearsThatEveryPolicyPays) {
    Adviser adviser("ZYS");
    adviser.choose("Number of policies", "2 Policies");
    adviser.click("TabPolicy1_BTN");
    adviser.choose("Payment option", "Limited Pay");
    adviser.slide("Premium-paying term", 5);  // a policy term of 6: income in years 7 to 26
    adviser.slide("Income term", 20);
    adviser.click("TabPolicy2_BTN");
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide("Premium-paying term", 10);  // income in years 11 to 40
    adviser.slide("Income term", 30);
    EXPECT_EQ(adviser.quote().figures.at(0).note, "in years 11 to 26, when every policy pays");

    adviser.slide("Premium-paying term", 5);  // income in years 6 to 35, within the first's
    adviser.slide("Income term", 30);
    EXPECT_EQ(adviser.quote().figures.at(0).note, "in years 7 to 26, when every policy pays");
}

}  // namespace
}  // namespace kavozel
