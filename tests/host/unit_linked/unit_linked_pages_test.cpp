/*
 * Drives the unit-linked plans' pages step by step and reads back their texts, their quotes and
 * the values they leave in MyGlobals. The order of the steps within a case matters, as each starts
 * from the state that the one before it left. Headlines taken early are kept, so that they can be
 * compared again after a change of fund or page.
 */
#include <gtest/gtest.h>

#include "support/adviser.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

TEST(UnitLinkedPages, TheTermsFollowThePaymentOption) {
    Adviser adviser("CV");
    // The two results are the fund at 4% and at 8% a year, joined without a gap so that one
    // comparison covers both.
    EXPECT_EQ(adviser.text("Result_txt") + adviser.text("SecondResult_txt"), "₹ 14,48,196₹ 26,37,023");
    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(MyGlobals.PPT2, 1);
    EXPECT_EQ(adviser.line("Total premiums"), "₹ 1,00,000");
    adviser.choose("Payment option", "Limited Pay");
    EXPECT_EQ(MyGlobals.PPT2, 10);
    // The same 20 Pay gives a policy term of 21 under Limited Pay, and of 20 once Regular Pay
    // makes the two terms equal.
    adviser.choose("Premium-paying term", "20 Pay");
    EXPECT_EQ(MyGlobals.PolicyTerm, 21);
    adviser.choose("Payment option", "Regular Pay");
    EXPECT_EQ(adviser.options("Premium-paying term"), (std::vector<std::string>{"15 Pay", "20 Pay"}));
    EXPECT_EQ(MyGlobals.PolicyTerm, 20);
}

TEST(UnitLinkedPages, AFundThatRunsOutSaysSo) {
    Adviser adviser("CV");
    adviser.slide("Entry age", 60);
    adviser.choose("Payment option", "Single Pay");
    adviser.step("Single premium", -9);
    EXPECT_TRUE(adviser.text("Obstacle_txt").starts_with("At 4% a year the fund runs out in year"));
    // The illustration is a callable that is empty when there is nothing to illustrate, so it is
    // tested here and not called.
    EXPECT_FALSE(adviser.quote().illustration);
    EXPECT_EQ(blemish(adviser.app()), "");
}

TEST(UnitLinkedPages, TheAllocationStartsAsThePlansFundIsPricedOnlyWhenWholeAndOutlastsASwitch) {
    Adviser adviser("BD");
    adviser.click("TabFunds_BTN");
    adviser.choose("Fund", "Fund Aspen");
    const double inAspen = adviser.headline();
    EXPECT_TRUE(adviser.quote().illustration().footnote.starts_with(
        "Invested in Fund Aspen, at a fund charge of 0.8% a year. "));

    adviser.click("GoTo_FundAllocation_BTN");
    EXPECT_EQ(adviser.headline(), inAspen);
    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.text("InvestIn_txt"), "One fund");
    adviser.click("GoTo_FundAllocation_BTN");
    EXPECT_EQ(adviser.headline(), inAspen);
    // Aspen held the whole 100%, so it is emptied first. Then 60 + 45 = 105 is refused, and 60 +
    // 40 = 100 is priced.
    adviser.slide("Aspen", 0);
    adviser.slide("Holly", 60);
    EXPECT_EQ(adviser.text("Obstacle_txt"), "The allocation adds up to 60%: 40% is missing.");
    adviser.slide("Laurel", 45);
    EXPECT_EQ(adviser.text("Obstacle_txt"), "The allocation adds up to 105%: 5% is over.");
    EXPECT_EQ(adviser.takes(adviser.find("GoTo_Illustration_BTN")), Takes::nothing);
    adviser.slide("Laurel", 40);
    EXPECT_EQ(adviser.line("Fund charge"), "0.87% a year");
    EXPECT_TRUE(adviser.quote().illustration().footnote.starts_with(
        "Invested 60% in Holly and 40% in Laurel, at a fund charge of 0.87% a year. "));
    const double allocated = adviser.headline();
    // The mix is charged 0.87% a year against Aspen's 0.8%, and the higher charge leaves a smaller
    // fund.
    EXPECT_LT(allocated, inAspen);

    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.headline(), allocated);
    adviser.choose("Invest in", "One fund");
    EXPECT_EQ(adviser.headline(), inAspen);
    adviser.click("GoTo_FundAllocation_BTN");
    EXPECT_EQ(adviser.headline(), allocated);
}

TEST(UnitLinkedPages, AnAllocationThatWasJustMadeWholeIsIllustrated) {
    Adviser adviser("BT");
    adviser.click("TabFunds_BTN");
    adviser.choose("Invest in", "An allocation over several funds");
    adviser.click("ChangeAllocation_BTN");
    adviser.slide("Cedar", 0);
    EXPECT_EQ(adviser.text("Obstacle_txt"), "The allocation adds up to 0%: 100% is missing.");
    adviser.slide("Holly", 100);
    adviser.click("GoTo_Illustration_BTN");
    // The page's plan must still be the one that the allocation was opened from.
    EXPECT_EQ(adviser.app().page().plan().route().label, "BT");
    EXPECT_DOUBLE_EQ(MyGlobals.FMC, 0.0065);
}

}  // namespace
}  // namespace kavozel
