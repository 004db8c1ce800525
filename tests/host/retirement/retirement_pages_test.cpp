/*
 * Checks the annuity and pension pages: which inputs count towards a price, how the options pull
 * one another along, and how ages limit the terms. A test often sets a value, hides or replaces
 * its row by another choice, and then looks at whether the value is ignored, kept or cut. Rows on
 * another tab are worked only after a click on that tab. Prices are traced from one annual figure
 * with the factor for monthly payment.
 */
#include <gtest/gtest.h>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(GlmPage, WorksInBothDirectionsAndIgnoresCoveredInputs) {
    Adviser adviser("GLM01");
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("Second life's age", 45);
    adviser.choose("Annuity type", "Deferred Life Annuity with ROP");
    adviser.slide("Deferment", 10);
    // The deferment of 10 years is added to both lives, 60 and 45. The choices that follow
    // withdraw the second life and the deferment, and the price must no longer depend on either.
    EXPECT_EQ(adviser.line("Runs from"), "ages 70 and 55");
    adviser.choose("Coverage", "Single Life");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    EXPECT_EQ(adviser.text("Result_txt"), "₹ 70,483");

    adviser.choose("Annuity frequency", "Monthly");
    // Monthly payment gives 0.96 of the annual figure: 70,483 × 0.96 / 12 = 5,638.64.
    EXPECT_EQ(adviser.text("Result_txt"), "₹ 5,639");
    adviser.choose("Start from", "A required annuity");
    EXPECT_EQ(adviser.line("Monthly annuity"), "₹ 10,000");
    // The price now follows from the annuity. Since 10 lakh buys 67,663.68 a year when paid
    // monthly, 1,20,000 a year costs about 17,73,477. The tolerance covers the rounding of 70,483.
    EXPECT_NEAR(MyGlobals.Premium, 1e6 * 120000 / (70483 * 0.96), 15);
}

TEST(GlmPage, SpeaksOfDeathOnlyWhereItPays) {
    Adviser adviser("GLM01");
    const auto deathColumns = [&] {
        return std::ranges::count(adviser.quote().illustration().columns, "On death", &Column::title);
    };
    EXPECT_EQ(deathColumns(), 0);
    // 10,00,000 / 70,483 is about 14.2, so the price is recovered in the course of the 15th year.
    EXPECT_EQ(adviser.line("Price recovered within"), "15 years");
    adviser.choose("Annuity type", "Immediate Life Annuity with ROP");
    EXPECT_EQ(deathColumns(), 1);
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
}

TEST(HtPenPage, APriceAndAPremiumKeepTheirOwnAmounts) {
    Adviser adviser("HTPen");
    adviser.choose("Payment option", "Regular Pay");
    adviser.click("TabAmounts_BTN");
    EXPECT_EQ(adviser.text("Direction_txt"), "An annual premium");
    adviser.step("Annual premium", -1);
    EXPECT_EQ(MyGlobals.Premium, 99000);
    adviser.click("TabLivesAndTerms_BTN");
    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(MyGlobals.Premium, 1000000);
    adviser.choose("Payment option", "Limited Pay");
    // Regular and limited pay share one amount while the single price has its own, so the 99,000
    // comes back after the detour.
    EXPECT_EQ(MyGlobals.Premium, 99000);
}

TEST(HtPenPage, TheTermsFollowThePayOptionAndTheAge) {
    Adviser adviser("HTPen");
    adviser.choose("Payment option", "Limited Pay");
    adviser.slide("Deferment", 14);
    const double withoutAdditions = adviser.headline();
    adviser.choose("Annuity type", "Deferred Life Annuity (GA-II) with ROP");
    EXPECT_EQ(MyGlobals.PPT2, 10) << "a deferred type must leave the pay option alone";
    EXPECT_EQ(MyGlobals.Deferment, 14);
    EXPECT_LT(adviser.headline(), withoutAdditions);

    adviser.slide("Entry age", 80);
    // The deferment of 14 years is cut to 10 at this age, so that the annuity starts at 90.
    EXPECT_EQ(adviser.line("Runs from"), "age 90");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    // An immediate annuity leaves no years to pay in, so the limited pay chosen earlier gives way
    // to a single premium.
    EXPECT_EQ(adviser.quote().sale.payingTerm, 1);
    adviser.slide("Entry age", 44);
    EXPECT_EQ(adviser.text("HTPen_TypePlan_txt"), "Deferred Life Annuity (GA-I) with ROP");
}

TEST(HtrrPage, TheCoverageAndThePolicyOptionFollowEachOther) {
    Adviser adviser("HTRR");
    adviser.choose("Policy option", "Duo Pension Plus");
    EXPECT_EQ(adviser.text("HTRR_Coverage_txt"), "Joint Life");
    EXPECT_FALSE(adviser.shown("Secondary_Dummy_MC"));
    adviser.choose("Coverage", "Single Life");
    EXPECT_EQ(adviser.text("HTRR_PolicyOption_txt"), "Solo Pension");
    adviser.choose("Coverage", "Joint Life");
    // Joint Life brings back the plain Duo Pension, not the Plus option that was chosen first.
    EXPECT_EQ(MyGlobals.HTRR_PolicyOption.text(), "Duo Pension");
}

TEST(HtrrPage, TheOlderLifeBoundsTheTerms) {
    Adviser adviser("HTRR");
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("Second life's age", 65);
    adviser.choose("Plan option", "Stepped Pension Scheme");
    adviser.click("TabTermsAndPremium_BTN");
    adviser.slide("Income term", 30);
    EXPECT_EQ(adviser.line("Income runs from"), "ages 55 and 75");
    // The 30 years asked for are cut to 20, because the older life is 75 when the income starts
    // and would be 95 at its end.
    EXPECT_EQ(MyGlobals.IncomeTerm, 20);
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide("Premium-paying term", 7);
    adviser.click("TabLivesAndOptions_BTN");
    EXPECT_EQ(MyGlobals.PolicyTerm, 7);
}

TEST(WholeLifeIncomePage, CommutesTheIncomeStillToCome) {
    Adviser adviser("STMK_WLI");
    adviser.choose("Start from", "A goal");
    // The life table's annuity-due at 80 is 8.5484, and the payment of that day has been made.
    EXPECT_NEAR(MyGlobals.CommutationValue, 120000 * 7.5484, 10);
    const double premium = adviser.headline();
    adviser.choose("Income mode", "Monthly");
    // The income is the goal and stays fixed, so the lower monthly factor raises the premium
    // instead, by about 4.2%.
    EXPECT_NEAR(adviser.headline(), premium / 0.96, 1);
    adviser.choose("Plan option", "Whole Life Income – Joint Life");
    // The extra 1 is the tolerance of the line above, so rounding alone cannot pass for the cost
    // of the second life.
    EXPECT_GT(adviser.headline(), premium / 0.96 + 1);
}

}  // namespace
}  // namespace kavozel
