/*
 * Operates the combination panels on a blank host and checks the globals and texts they leave,
 * setting like panels side by side where they differ in a rule.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(CombinationPanels, AgeMaxIsAWidthOnTheSharedScreenAndTheTopAgeOnPxs) {
    BlankHost host;
    MyGlobals.AgeMin = 18;
    MyGlobals.AgeMax = 40;
    for (const char* slider : {"SliderComboWVSTRN_Age_mc_922", "SliderCombo_Age_mc_947"}) {
        host.place(slider);
        host.drag(440);
    }
    // AgeMin 18 plus AgeMax 40 makes 58 on one panel, while the other ends at AgeMax itself.
    EXPECT_EQ(MyGlobals.CLQM_Age, 58);
    EXPECT_EQ(MyGlobals.CurrentAge.text(), "40");
}

TEST(CombinationPanels, OnlyTheSharedDisclaimerWritesItsReferenceEachTimeItsLastPageShows) {
    BlankHost host;
    host.place("Combo_DisclaimerPop_MC_937");
    host.click("Combo_Disc05_BTN");
    MyGlobals.WVS_TRN = "TRN";
    host.click("Combo_Disc02_BTN");
    // The new value and the other page leave the reference alone; only the second click on
    // Combo_Disc05_BTN rewrites it.
    EXPECT_EQ(host.own("LnC_No_txt").text, "L&C/Advt/2023/Sep/6184");
    host.click("Combo_Disc05_BTN");
    EXPECT_EQ(host.own("LnC_No_txt").text, "L&C/Advt/2021/Jul/7395");

    host.place("ComboPXS_DisclaimerPop_MC_950");
    host.own("LnC_No_txt").text = "as it was";
    host.click("Combo_Disc05_BTN");
    EXPECT_EQ(host.own("LnC_No_txt").text, "as it was");
}

TEST(CombinationPanels, FnwTakesTheWaiverForAChildAndClearsItsOwnMessageLineAlone) {
    BlankHost host;
    MyGlobals.CurrentAge = 3;
    host.place("FNW_PopUpRider_mc_956");
    // Both lines start with a text, so that the one left alone shows up too.
    host.write("ErrorMsg_Text", "old");
    host.write("errorMsg_txt", "old");
    host.click("RegIn_WOPP_MC");
    EXPECT_TRUE(host.text("RiderFullF_txt").starts_with("** Kavo Zel"));
    EXPECT_EQ(host.text("ErrorMsg_Text"), "");
    EXPECT_EQ(host.text("errorMsg_txt"), "old");
}

}  // namespace
}  // namespace kavozel
