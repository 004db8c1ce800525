/*
 * Drives the JWT02 page as an adviser would, by choosing options and moving sliders, and reads
 * back the headline, the result lines and the field texts. Each test makes its own Adviser, and
 * its steps build on one another, so their order matters. Some checks read MyGlobals, which the
 * page shares with the test, instead of the screen.
 */
#include <gtest/gtest.h>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(GroupLoanPage, EachBorrowerPaysForTheirOwnShare) {
    Adviser adviser("JWT02");
    const double alone = adviser.headline();
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("Second borrower's age", 35);
    EXPECT_EQ(adviser.headline(), 2 * alone);
    adviser.slide("First borrower's share", 0);
    adviser.slide("Second borrower's share", 0);
    EXPECT_NE(adviser.quote().obstacle, "");

    // Both shares stand at 0 here, so the 50 can only come from the change of relation.
    adviser.choose("Relation", "Other than Spouse");
    EXPECT_EQ(adviser.text("JW_PriLoanShare_txt"), "50");
    // Only the second share is moved, yet the first follows to 30%: 7,50,000 of the 25,00,000 that
    // the two covers make up.
    adviser.slide("Second borrower's share", 70);
    EXPECT_EQ(adviser.find("SliderGroupLoanPriShare_MC.thumb").x, 132);
    // The two premiums below come to 5,310 + 12,390 = 17,700, one more than 17,699, hence the
    // margin of 1.
    EXPECT_NEAR(adviser.headline(), alone, 1);
    EXPECT_EQ(adviser.line("First borrower's cover"), "₹ 7,50,000");
    EXPECT_EQ(adviser.line("Second borrower's cover"), "₹ 17,50,000");
    // Each pays for their own cover: near 30% and 70% of the 17,699 that one borrower pays for the whole
    // loan.
    EXPECT_EQ(adviser.line("First borrower's premium"), "₹ 5,310");
    EXPECT_EQ(adviser.line("Second borrower's premium"), "₹ 12,390");
    adviser.choose("Coverage", "Single Life");
    EXPECT_EQ(adviser.headline(), alone);
}

// Each borrower pays for their own illness cover, as they would alone: 67,209 at 35 and 1,59,133 at 50.
TEST(GroupLoanPage, TwoBorrowersIllnessPremiumsAreAdded) {
    Adviser adviser("JWT02");
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("Second borrower's age", 50);
    adviser.click("TabLoanAndCover_BTN");
    adviser.choose("Plan benefit", "Death Benefit + Critical Illness 7");
    EXPECT_EQ(adviser.line("Included for critical illness"), "₹ 2,26,342");
}

TEST(GroupLoanPage, TermsFollowTheAgesAndEachOther) {
    Adviser adviser("JWT02");
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("Second borrower's age", 58);
    EXPECT_EQ(MyGlobals.JW_PolicyTerm, 12);
    // With one borrower again, the age of 58 no longer holds the term down.
    adviser.choose("Coverage", "Single Life");
    EXPECT_EQ(MyGlobals.JW_MAX_PT, 30);
    adviser.slide("Borrower's age", 40);
    adviser.click("TabLoanAndCover_BTN");
    EXPECT_EQ(adviser.text("JW_LoanTerm_txt"), "2");
    EXPECT_EQ(adviser.find("SliderGroupPolicyTerm_MC.thumb").x, 0);
}

TEST(GroupLoanPage, ADearerLoanAndMoreIllnessesCostMore) {
    Adviser adviser("JWT02");
    adviser.click("TabLoanAndCover_BTN");
    const std::pair<const char*, const char*> steps[] = {
        {"Loan type", "Personal Loan"},
        {"Plan benefit", "Death Benefit + Critical Illness 7"},
        {"Plan benefit", "Death Benefit + Critical Illness 10"}};
    for (const auto& [row, option] : steps) {
        // Taken afresh at each step, since the choices pile up on one page: 10 illnesses must cost
        // more than 7.
        const double before = adviser.headline();
        adviser.choose(row, option);
        EXPECT_GT(adviser.headline(), before) << option;
    }
}

}  // namespace
}  // namespace kavozel
