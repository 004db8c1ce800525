/*
 * Tests the pages that pay an income, HTP and HTS, by setting their rows and recomputing the
 * expected figures from others on show. Discounted amounts are checked against powers of 1.05 for
 * the time still to run, and the remaining checks follow how one input limits or resets another.
 * Tabs must be opened before the rows on them are set, and each test builds up its state step by
 * step, so its figures depend on the settings made earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(HtpPage, EachOptionMovesTheIncomeTheRightWay) {
    Adviser adviser("HTP");
    const double plain = adviser.headline();
    adviser.choose("Cover for", "Joint Life");
    const double joint = adviser.headline();
    EXPECT_LT(joint, plain);
    adviser.choose("Plan option", "Regular Income + Critical Illness");
    const double withIllness = adviser.headline();
    EXPECT_LT(withIllness, joint);
    adviser.click("TabTermsAndIncome_BTN");
    adviser.choose("Income paid", "Monthly");
    // Twelve monthly incomes add up to about 97.8% of the yearly one, so the headline is
    // multiplied by 12 before the comparison.
    EXPECT_NEAR(12 * adviser.headline() / withIllness, 0.978, 0.001);

    adviser.click("TabPlan_BTN");
    adviser.slide("Entry age", 17);
    EXPECT_EQ(adviser.text("HTP_PlanOption_txt"), "Regular Income");
}

TEST(HtpPage, CommutationIsTheValueOfWhatIsStillToCome) {
    Adviser adviser("HTP");
    adviser.click("TabCommutation_BTN");
    // From age 35, the last of 25 incomes after a 12-year term falls due at 72, with the ten premiums.
    adviser.slide("Commute at age", 71);
    const double lastPayment = adviser.headline() + 1000000;
    // At 71 the last payment is one year away, hence one division by 1.05. In month 7 half a year
    // is left, hence the square root, and in month 12 a twelfth.
    EXPECT_NEAR(MyGlobals.CommutationValue, lastPayment / 1.05, 1);
    adviser.slide("Month of that policy year", 7);
    EXPECT_NEAR(MyGlobals.CommutationValue, lastPayment / std::sqrt(1.05), 1);

    // In the last month of a monthly income, one payment and the premiums are left.
    adviser.slide("Month of that policy year", 12);
    adviser.click("TabTermsAndIncome_BTN");
    adviser.choose("Income paid", "Monthly");
    EXPECT_NEAR(MyGlobals.CommutationValue, (adviser.headline() + 1000000) * std::pow(1.05, -1.0 / 12), 10);

    adviser.slide("Income term", 20);
    // With 20 incomes the last falls due at 35 + 12 + 20 = 67, so the age of 71 is brought back to
    // 66, the year before it.
    EXPECT_EQ(MyGlobals.CommutationAge, 66);
}

TEST(HtpPage, RidersRestOnItsTermsAndComeBackWithIt) {
    Adviser adviser("HTP");
    adviser.choose("Payment option", "Single Pay");
    adviser.click("GoTo_KelvaTovraSup04_BTN");
    // The rider page takes the payment option and paying term from the shared record. On return
    // the rider is counted while the plan's own premium is unchanged.
    EXPECT_EQ(MyGlobals.PlanOption, "Single Pay");
    EXPECT_EQ(MyGlobals.PPT2, 1);
    adviser.step("Lump sum", 2);
    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.line("Riders taken"), "1");
    EXPECT_EQ(MyGlobals.Premium, 100000);
}

TEST(HtsPage, ThePolicyTermAndIncomeStartFollowTheOtherInputs) {
    Adviser adviser("HTS", "NRVK Bank");
    adviser.choose("Policy term", "30");
    adviser.slide("Premium-paying term", 6);
    EXPECT_EQ(MyGlobals.PT, 30);
    adviser.slide("Premium-paying term", 5);
    // A paying term of 6 keeps the chosen 30 years, but 5 leaves 25 as the sole choice.
    EXPECT_EQ(adviser.options("Policy term"), std::vector<std::string>{"25"});

    adviser.choose("Plan variant", "Deferred Income with ROP");
    adviser.slide("Policy term", 40);
    adviser.slide("Premium-paying term", 12);
    adviser.slide("Entry age", 65);
    EXPECT_EQ(adviser.options("Plan variant").size(), 2) << "25 years of immediate income would pass age 85";
    adviser.click("TabIncome_BTN");
    adviser.choose("Income starts after", "18");
    EXPECT_EQ(adviser.text("PopUpHTS_IncomeStartV2_mc.iT_7_txt"), "18 Years");
    EXPECT_EQ(adviser.text("IncomePeriod_txt"), "3");
}

TEST(HtsPage, TheSpecialDateIsARealDateAndDiscountsTheIncome) {
    Adviser adviser("HTS");
    const double onAnniversary = adviser.headline();
    adviser.click("TabIncome_BTN");
    adviser.choose("Paid on", "Special date");
    adviser.slide("Month", 12);
    adviser.slide("Day", 31);
    // 31 December costs no discount, so the income equals the one paid on the anniversary.
    EXPECT_DOUBLE_EQ(adviser.headline(), onAnniversary);
    adviser.slide("Month", 2);
    EXPECT_EQ(adviser.text("Sp_DD_txt"), "28");
    // Both incomes are whole rupees.
    EXPECT_NEAR(adviser.headline(), onAnniversary * std::pow(1.05, -306.0 / 365), 1);
    EXPECT_GT(std::stod(adviser.line("Yearly return")), 3.8) << "the smaller income also comes sooner";

    adviser.choose("Income starts after", "2");
    adviser.choose("Income starts after", "1");
    // Moving the start away and back restores the anniversary income, although the special date
    // was not unset by hand.
    EXPECT_DOUBLE_EQ(adviser.headline(), onAnniversary);
}

}  // namespace
}  // namespace kavozel
