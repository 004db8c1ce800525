/*
 * Works the group loan panels on a headless host and checks the globals and texts they leave. The
 * popup's choice, kept in MyGlobals, decides how the slider placed after it behaves.
 */
#include <gtest/gtest.h>

#include "display/clock.hpp"
#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(GroupLoanPanels, SharesAreTiedOnlyBetweenBorrowersWhoAreNotSpouses) {
    for (const bool spouses : {true, false}) {
        BlankHost host;
        host.place("PopUpJWRelation_MC_1043");
        host.click(spouses ? "GroupLoan_Spouse_MC" : "GroupLoan_Other_MC");
        EXPECT_EQ(MyGlobals.JW_PriLoanShareThumbX, spouses ? 440 : 220);
        host.place("SliderGroupLoanPriShare_MC_1047");
        // At 132 of 440 the share is 30, which leaves 70, at 308, for the other borrower; for
        // spouses the second thumb stays at 440.
        host.drag(132);
        EXPECT_EQ(MyGlobals.JW_PriLoanShare, 30);
        EXPECT_EQ(MyGlobals.JW_SecLoanShareThumbX, spouses ? 440 : 308);
        EXPECT_EQ(host.text("JW_SecLoanShare_txt"), spouses ? "" : "70");
    }
}

TEST(GroupLoanPanels, AgesShowTheYearOfBirthAndTheFirstSetsTheTermsBack) {
    BlankHost host;
    MyGlobals.JW_LoanTerm = MyGlobals.JW_PolicyTerm = 20;
    setCurrentYear(2030);
    host.place("SliderInsuredAgeJWP2LI_mc_1045");
    // Cleared before the drag, yet the year still counts from 2030: 2030 - 26 = 2004.
    setCurrentYear(std::nullopt);
    host.drag(100.7);
    EXPECT_EQ(host.own("Age_txt").text + " " + host.own("Year_txt").text, "26 2004");
    EXPECT_EQ(MyGlobals.CurrentAge2LIThumbX.text(), "100.7");
    EXPECT_EQ(MyGlobals.JW_LoanTerm, 20);

    host.place("SliderInsuredAgeJWP_mc_1031");
    host.drag(220);
    EXPECT_EQ(host.own("Age_txt").text, "40");
    EXPECT_EQ(MyGlobals.JW_LoanTerm, 2);
    EXPECT_EQ(MyGlobals.JW_PolicyTerm, 2);
}

}  // namespace
}  // namespace kavozel
