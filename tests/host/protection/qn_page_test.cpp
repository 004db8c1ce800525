/*
 * Drives the QN page from entry age to illustration and checks its price, its terms and its rider.
 * A change of age recalculates the terms and may withdraw a paying term or the rider, which the
 * page reports in errorMsg_txt. Ages are reached in two bands, so a test has to switch the band
 * before it slides to an age in the other one.
 */
#include <gtest/gtest.h>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(QnPage, PricesWhatIsShownAndKeepsItThroughTheIllustration) {
    Adviser adviser("QN");
    adviser.slide("Entry age", 34);
    EXPECT_EQ(adviser.text("Result_txt"), "₹ 18,859");
    adviser.step("Sum assured", 2);
    adviser.click("GoTo_Illustration_BTN");
    EXPECT_EQ(adviser.page(), "Illustration");
    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.text("QN_SumAssured_txt"), "10200000");
    // Two steps raise the cover from 1,00,00,000 to 1,02,00,000, so the premium is 18,859 × 1.02 =
    // 19,236.18, stored in whole rupees.
    EXPECT_EQ(MyGlobals.Premium, 19236);
}

TEST(QnPage, ANewAgeRedoesTheTermsAndTheirBounds) {
    Adviser adviser("QN");
    adviser.choose("Premium-paying term", "Pay till Age 60");
    EXPECT_EQ(MyGlobals.QN_PolicyTerm, 26) << "a term choice sends the policy term to its lowest";
    adviser.slide("Policy term", 50);
    adviser.slide("Entry age", 48);
    // Paying till 60 from age 48 leaves 12 years. The policy term of 50 is cut to 37, which ends
    // at age 85.
    EXPECT_EQ(MyGlobals.QN_PPT2, 12);
    EXPECT_EQ(adviser.text("QN_PolicyTerm_txt"), "37");

    EXPECT_EQ(adviser.text("AgeBand_BTN"), "Over 50");
    // The button names the band that it leads to, not the one on show.
    adviser.click("AgeBand_BTN");
    EXPECT_EQ(adviser.text("AgeBand_BTN"), "Up to 50");
    adviser.slide("Entry age", 70);
    EXPECT_EQ(adviser.options("Premium-paying term"), (std::vector<std::string>{"5 Pay", "Regular"}));
    adviser.choose("Premium-paying term", "Regular");
    adviser.slide("Policy term", 14);
    EXPECT_EQ(MyGlobals.QN_PPT2, 14);
}

TEST(QnPage, TheRiderAndItsRefusalLastOnlyWhileTheyApply) {
    Adviser adviser("QN");
    adviser.choose("Rider", "ADDL ##");
    adviser.step("Rider sum assured", 3);
    adviser.slide("Entry age", 40);
    EXPECT_EQ(adviser.line("Accident cover"), "₹ 10,30,000");
    EXPECT_GT(adviser.headline(), MyGlobals.Premium);
    adviser.step("Sum assured", 1);
    // The rider outlives a change of age but not a change of the cover that it was taken with.
    EXPECT_EQ(adviser.line("Rider premium"), "None");
    EXPECT_EQ(adviser.text("RiderFull_txt"), "");

    adviser.choose("Rider", "ADDL ##");
    adviser.click("AgeBand_BTN");
    adviser.slide("Entry age", 66);
    EXPECT_EQ(adviser.text("RiderWhich_txt"), "No Rider");
    // One move of the age takes away two things, and both are said in one message, the paying term
    // first.
    EXPECT_EQ(adviser.text("errorMsg_txt"),
              "10 Pay is for entry ages up to 65, so the premium-paying term is now 5 Pay. ADDL Rider is not "
              "allowed for age 66, so it has been taken off.");
    adviser.slide("Entry age", 65);
    EXPECT_EQ(adviser.text("errorMsg_txt"), "");
}

}  // namespace
}  // namespace kavozel
