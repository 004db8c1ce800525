/*
 * Tests the pages whose plans pay bonuses, comparing totals of the illustration's columns and the
 * headline in both directions, from a premium and from a goal. Figures on show are rounded, so the
 * tolerances are worked out from the roundings that enter each comparison. The tests of ORS and
 * QLN also follow values kept in MyGlobals while the direction, the terms or the tax rates change.
 */
#include <gtest/gtest.h>

#include "host/kit/policy_quotes.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

// The title must be that of a column in the illustration, and the column must have a value. The
// illustration is kept in a local so that the column found in it is still there when its values
// are summed; the last running total is the sum.
double columnTotal(Adviser& adviser, std::string_view title) {
    const Illustration shown = adviser.quote().illustration();
    return runningTotal(std::ranges::find(shown.columns, title, &Column::title)->values).back();
}

TEST(ParticipatingPages, AnEarlierBonusIsSmallerAndAnAccumulatedOneLarger) {
    Adviser adviser("PLM");
    const double onAnniversary = columnTotal(adviser, "Bonus at 8%");
    adviser.choose("Bonus option", "Cash Bonus (on Birthday)");
    EXPECT_NEAR(columnTotal(adviser, "Bonus at 8%") / onAnniversary, 0.9623, 0.0001);
    adviser.choose("Bonus option", "Accumulated Cash Bonus");
    EXPECT_GT(columnTotal(adviser, "Bonus at 8%"), onAnniversary);
}

TEST(OskPage, TheTwoDirectionsAgreeAndTheTermFollowsTheAge) {
    Adviser adviser("OSK");
    adviser.slide("Entry age", 40);
    EXPECT_EQ(adviser.text("OSK_PolicyTerm_txt"), "45");
    const double income = adviser.headline();
    adviser.choose("Start from", "A goal");
    EXPECT_EQ(adviser.line("Sum assured, at age 85"), "₹ 10,00,000");
    // Within the rounding of the income, and of the premium.
    const double premium = 25000 * 1e5 / income;
    // An income off by half a rupee shifts the premium by half of premium / income, and the
    // premium's own rounding adds another half.
    EXPECT_NEAR(adviser.headline(), premium, 0.5 + 0.5 * premium / income);
}

TEST(OrsPage, AChangeOfDirectionKeepsThePolicyAndTheLeastPremium) {
    Adviser adviser("ORS");
    adviser.choose("Paying and policy term", "PPT 6, PT 15 years");
    adviser.step("Annual premium", 20);
    const double income = adviser.headline();
    adviser.choose("Start from", "A goal");
    EXPECT_EQ(adviser.text("Horizon_txt"), "7 Years, PPT 6, PT 15");
    EXPECT_NEAR(MyGlobals.Income, income, 500);
    // Within the rounding of the income, and of the premium.
    EXPECT_NEAR(adviser.headline(), 120000 * MyGlobals.Income / income, 0.5 + 0.5 * 120000 / income);

    adviser.choose("Horizon", "13 Years, PPT 12, PT 25");
    adviser.step("Yearly income wanted", -50);
    // Fifty steps down ask for less than the least premium buys, so the page settles between
    // 50,000 and 51,000. Going back to a premium must keep both that figure and the terms.
    EXPECT_NEAR(adviser.headline(), 50500, 500);
    adviser.choose("Start from", "A premium");
    EXPECT_EQ(adviser.text("PolicyTerm_txt"), "PPT 12, PT 25 years");
    EXPECT_NEAR(MyGlobals.Premium, 50500, 500);
}

TEST(OrsPage, TheProposerIsNoOlderThanTheWaiverAllowsAndIsResetByATermChoice) {
    Adviser adviser("ORS");
    adviser.choose("Rider", "WOPP **");
    adviser.drag("ORS_SliderProposerAge_mc", 440);
    EXPECT_EQ(MyGlobals.ProposerAge, 57);
    adviser.choose("Paying and policy term", "PPT 12, PT 25 years");
    EXPECT_EQ(adviser.text("ProposerAge_txt"), "18");
    // The thumb has to return with the age, or the slider and its field would disagree.
    EXPECT_EQ(adviser.find("ORS_SliderProposerAge_mc.thumb").x, 0);
}

TEST(QlnPage, TheIllustrationAfterTaxAppliesBothRates) {
    Adviser adviser("QLN");
    const double maturity = adviser.headline();
    const double bonus = columnTotal(adviser, "Bonus at 4%");
    // Submits both rates in the popup, reads the result from the page that opens, and goes back so
    // that the next call starts from the quote. Stripping all but digits removes the rupee sign
    // and the grouping commas.
    const auto received = [&adviser](const char* tax, const char* interest) {
        adviser.click("TaxAndInterest_BTN");
        adviser.type("Int_Tax_Amt_Change_mc.TaxRate_txt", tax);
        adviser.type("Int_Tax_Amt_Change_mc.InterestRate_txt", interest);
        adviser.click("Int_Tax_Amt_Change_mc.Submit_BTN");
        EXPECT_EQ(adviser.page(), "QLN07BI2");
        std::string figure = adviser.text("Result_txt");
        std::erase_if(figure, [](char each) { return each < '0' || each > '9'; });
        adviser.click("Back_BTN");
        return toNumber(figure);
    };
    // What is kept of each year's bonus and interest is whole rupees: over 20 years, up to 10 rupees of each
    // from the same shares taken of their totals.
    constexpr double roundings = 10;
    EXPECT_NEAR(received("25", "0"), maturity + 0.75 * bonus, roundings);
    const double onePoint = received("0", "1") - maturity - bonus;
    EXPECT_GT(onePoint, 0.01 * bonus);
    // Half the bonus is left to earn interest and half of that interest is kept, so eight points
    // count for 8 / 4 = 2 untaxed ones. The rounding within onePoint is doubled too, hence the
    // wider tolerance.
    EXPECT_NEAR(received("50", "8"), maturity + bonus / 2 + 8 * onePoint / 4, 4 * roundings);
    EXPECT_NEAR(received("100", "6"), maturity, 1);

    adviser.click("TaxAndInterest_BTN");
    adviser.type("Int_Tax_Amt_Change_mc.TaxRate_txt", "5");
    adviser.click("Int_Tax_Amt_Change_mc.Close_BTN");
    EXPECT_FALSE(adviser.find("Int_Tax_Amt_Change_mc").shown());
    // Close drops the typed 5, so the 100 submitted last stays in the record.
    EXPECT_EQ(MyGlobals.Tax_Sec_37, 100);
}

}  // namespace
}  // namespace kavozel
