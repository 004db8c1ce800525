/*
 * Opens the KVT pages through an Adviser, works their controls by the labels on show, and checks
 * what the page then says or has stored in MyGlobals. The common thread is a choice that a new
 * age, loan or way of paying no longer allows: the page replaces it, and errorMsg_txt may say so.
 * The steps of a test build on one another, since an input acts on what the earlier ones left, so
 * their order is part of the case.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "support/adviser.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

using Texts = std::vector<std::string>;

TEST(KvtPage, TheIncomeStartsAfterTheLastPremiumAndRisesEachYear) {
    Adviser adviser("KVT");
    adviser.choose("Plan option", "Life Income Option");
    adviser.click("Premiums_BTN");
    // Six incomes are paid, at both end ages too: 2,00,000, 2,10,000 and so on to 2,50,000, which
    // add up to 13,50,000.
    EXPECT_EQ(adviser.text("Diff_Premium_mc.Total_Income_txt"), "13,50,000")
        << "2 lakh at 60, and 10,000 more each year to 65";
    adviser.click("Diff_Premium_mc.Close_MC");

    adviser.slide("Entry age", 52);
    // Premiums for 10 years from 52 would still be running at 60, so only the later start is left.
    // The shortest policy term of 18 years then ends at 70, five years after the income starts,
    // the same span as 60 to 65 above.
    EXPECT_EQ(adviser.options("Income starts at age"), Texts{"65"});
    EXPECT_EQ(MyGlobals.PT_Min, 18);
    adviser.slide("Entry age", 56);
    EXPECT_EQ(adviser.text("KVT_Option_txt"), "Life Option");
}

// The moves of one drag are one change, so what a later move takes away is said beside what an earlier one
// took, for the rest of the drag and after it; and what they say of the policy term follows it as it moves.
TEST(KvtPage, ADragSaysAllThatItsMovesTookAway) {
    Adviser adviser("KVT");
    adviser.choose("Plan option", "Life Income Option");
    adviser.choose("Premium-paying term", "10 Pay");
    const auto incomeGone = [](int policyTerm) {
        return "Life Income Option is for entry ages up to 55, so the plan option is now Life Option and the "
               "policy term " +
               std::to_string(policyTerm) + " years.";
    };
    const std::string fivePay =
        " After age 65, premiums are paid for 5 years or throughout, so the premium-paying term is now 5 "
        "Pay.";
    // One notice for each age of the drag below. At 56 the plan option goes, at 70 the paying term
    // goes too and the policy term falls to 15, and the way back to 60 restores neither, so the
    // last two are alike.
    const std::string notices[] = {"", incomeGone(30), incomeGone(30), incomeGone(15) + fivePay,
                                   incomeGone(15) + fivePay};
    // The callback moves the iterator on by one at each call, so the ages and the notices must
    // stay equal in number and in order.
    adviser.slideThrough(
        "Entry age", {50, 56, 63, 70, 60}, [&, notice = std::begin(notices)](double age) mutable {
            EXPECT_EQ(adviser.text("errorMsg_txt"), *notice++) << "at " << age;
            if (age > 50) {
                // Compares the notice with the row itself, so a notice that quotes an outdated
                // term fails even if the fixed texts above were changed to match it.
                const std::string term = adviser.valueShown("Policy term");
                EXPECT_NE(adviser.text("errorMsg_txt").find("policy term " + term + " years"),
                          std::string::npos);
            }
        });
    EXPECT_EQ(adviser.text("errorMsg_txt"), incomeGone(15) + fivePay) << "after the release";
}

// The later ages' list names regular pay in its own words, and an age that brings either list keeps it.
TEST(KvtPage, RegularPayOutlastsTheListThatNamesIt) {
    // Each case gives the age to start at, the age to move to and the name expected after the
    // move. The empty message matters as much as the name: it shows that the choice was carried
    // over and not taken away and replaced.
    for (const auto& [from, to, named] : {std::tuple{66, 31, "Regular Pay"}, std::tuple{31, 66, "Regular"}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        Adviser adviser("KVT");
        adviser.slide("Entry age", from);
        adviser.choose("Premium-paying term", from > 65 ? "Regular" : "Regular Pay");
        adviser.slide("Entry age", to);
        EXPECT_EQ(adviser.text("PPT_txt"), named);
        EXPECT_EQ(adviser.text("errorMsg_txt"), "");
    }
}

TEST(KvtPage, ASinglePremiumIsComparedWithNoneInTheSecondYear) {
    Adviser adviser("KVT");
    adviser.choose("Premium-paying term", "Single Pay");
    adviser.click("Premiums_BTN");
    EXPECT_EQ(adviser.text("Diff_Premium_mc.Premium_FY_txt"), lakhGrouped(adviser.headline()));
    EXPECT_EQ(adviser.text("Diff_Premium_mc.Premium_SY_txt"), "None");
}

TEST(KvtPage, TheLoanBoundsTheTermsAndLowersThePremium) {
    Adviser adviser("KVT");
    const double level = adviser.headline();
    adviser.choose("Plan option", "Credit Protect Option");
    EXPECT_EQ(MyGlobals.PolicyTerm, 25);
    EXPECT_LT(adviser.headline(), level);
    adviser.choose("Loan type", "Auto Loan");
    // The auto loan cuts both terms, to 9 years of paying within a policy of 10. Under regular pay
    // the two become one, so the 7 set on the policy term must reach the paying term.
    EXPECT_EQ(MyGlobals.PPT2, 9);
    EXPECT_EQ(MyGlobals.PolicyTerm, 10);
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide("Policy term", 7);
    EXPECT_EQ(MyGlobals.PPT2, 7);
}

// 55 is the last entry age with whole life. A year later the page has to fall back to a fixed
// term, so its row must be there again.
TEST(KvtPage, WholeLifeLastsOnlyWhileItsTermIsOffered) {
    Adviser adviser("KVT_WholeLife");
    adviser.slide("Entry age", 55);
    EXPECT_EQ(adviser.line("Covered until"), "age 100");
    adviser.slide("Entry age", 56);
    EXPECT_EQ(MyGlobals.Whole_Life_YN.text(), "No");
    EXPECT_NE(adviser.row("Policy term"), nullptr);
}

// At 55 the only term is 15 years, so the page shows a plain text; at 40 there is a range again
// and the slider must come back.
TEST(KvtPage, ATermWithOneValueIsShownAsFixed) {
    Adviser adviser("KVT_POS");
    adviser.slide("Entry age", 55);
    EXPECT_EQ(adviser.text("PolicyTerm_txt"), "15");
    EXPECT_EQ(blemish(adviser.app()), "");
    adviser.slide("Entry age", 40);
    EXPECT_TRUE(dynamic_cast<SliderRow*>(adviser.row("Policy term"))->slider().shown());
}

TEST(KvtPage, ThePackageWarnsOfAMedicalAndGoesWithSinglePay) {
    Adviser adviser("KVT_WholeLife");
    adviser.click("TabRiders_BTN");
    adviser.choose("Riders", "Health riders");
    EXPECT_EQ(adviser.text("errorMsg_txt"), "");
    adviser.step("Hospital care", 1);
    EXPECT_EQ(adviser.text("errorMsg_txt"),
              "On the sample basis, a medical examination is needed for hospital care above ₹ 5 lakh.");
    // MyGlobals.Premium is the plan's own premium and the headline adds the riders, so a headline
    // above it shows that the package is charged for.
    EXPECT_GT(adviser.headline(), MyGlobals.Premium);
    adviser.step("Hospital care", -1);
    EXPECT_EQ(adviser.text("errorMsg_txt"), "") << "the warning lasts only while it applies";
    adviser.step("Hospital care", 1);
    adviser.click("TabPlan_BTN");
    adviser.choose("Premium-paying term", "Single Pay");
    EXPECT_EQ(adviser.line("Rider premium"), "None");
}

}  // namespace
}  // namespace kavozel
