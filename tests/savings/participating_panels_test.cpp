/*
 * Works the pop-ups, slider and entry form of the participating plans and checks what they store,
 * show and call. Each test prepares the globals on a BlankHost before placing the panel, then
 * clicks, drags or types. Some results rest on state that outlives one panel, such as an earlier
 * choice, the year at placement or another slider's thumb, so the order of the steps in a test is
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include "display/clock.hpp"
#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(OskPanels, TheRiderWarningFollowsBothChoicesInEitherOrder) {
    BlankHost host;
    MyGlobals.CurrentAge = 30;
    // Places the pop-up anew for each choice but keeps the host, so the other choice has to be
    // remembered outside the pop-up. The expectations below build on one another and cannot be
    // reordered.
    const auto warnsAfter = [&host](const char* popup, const char* button) {
        host.place(popup);
        host.click(button);
        return !host.text("ADDL_70yrMax_txt").empty();
    };
    EXPECT_FALSE(warnsAfter("PopUpOSK_Rider_mc_1313", "RegIn_ADDL_MC"));
    EXPECT_TRUE(warnsAfter("PopUpOSK_CoverAge_mc_1314", "OSK_CoverAge02_MC"));
    // At age 30 this choice gives a term of 70, which together make 100.
    EXPECT_EQ(host.text("OSK_PolicyTerm_txt"), "70");
    EXPECT_FALSE(warnsAfter("PopUpOSK_Rider_mc_1313", "RegIn_WOPP_MC"));
    EXPECT_TRUE(warnsAfter("PopUpOSK_Rider_mc_1313", "RegIn_ADDL_MC"));
    EXPECT_FALSE(warnsAfter("PopUpOSK_CoverAge_mc_1314", "OSK_CoverAge01_MC"));
}

TEST(OrsPanels, AHorizonIsAYearLongerThanItsPayingTermAndCountsFromCreation) {
    BlankHost host;
    setCurrentYear(2030);
    host.place("PopUpHorizonORS3_mc_799");
    // Clearing the set year before the click shows that the pop-up took 2030 when it was placed:
    // 2030 + 6 = 2036. The stored horizon is the paying term, 5, not the 6 shown.
    setCurrentYear(std::nullopt);
    host.click("Yr6A_MC");
    EXPECT_EQ(host.text("Horizon_txt"), "6 Years, PPT 5, PT 20");
    EXPECT_EQ(host.text("Horizon_ICON_MC.HorizonYear_txt"), "2036");
    EXPECT_EQ(MyGlobals.Horizon, 5);
    EXPECT_EQ(MyGlobals.PolicyTerm, 20);
}

TEST(PlmPanels, TheAgencySellsShortPayingTermsOnlyWithLongPolicies) {
    // Two rows give the paying term plus five, 8 to 13 and 7 to 12; only the Agency's 7 is raised
    // to 20.
    const std::tuple<const char*, int, int> cases[] = {
        {"Agency", 7, 20}, {"Agency", 8, 13}, {"Broking", 7, 12}};
    for (const auto& [channel, payingTerm, shortest] : cases) {
        BlankHost host;
        MyGlobals.ChannelName = channel;
        MyGlobals.PPT_Min = 5;
        // Starting the other slider's thumb away from 0 proves that the drag sends it back.
        host.element("SliderPolicyTerm_mc.thumb").x = 100;
        host.place("SliderPPTPLM_mc_824");
        host.drag(44 * (payingTerm - 5));
        EXPECT_EQ(MyGlobals.PolicyTerm, shortest);
        EXPECT_EQ(host.element("SliderPolicyTerm_mc.thumb").x, 0);
    }
}

TEST(QlnPanels, TheRateEntryTakesOnlyPercentages) {
    const struct {
        const char* tax;
        const char* interest;
        double storedTax, storedInterest;  // both -1 where the entry is refused
    } cases[] = {{"", "", 0, 0},
                 {"100", "6.5", 100, 6.5},
                 {"100.1", "6", -1, -1},
                 {"30", "1.2.3", -1, -1},
                 {".", "6", -1, -1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.tax) + " and " + each.interest);
        BlankHost host;
        // An empty entry stores 0, so -1 is what tells a refused entry from a stored one. One bad
        // field refuses both: "30" with "1.2.3" leaves the tax at -1 too.
        MyGlobals.Tax_Sec_37 = MyGlobals.Interest_Rate = -1;
        host.place("Int_Tax_Amt_Change_mc_852");
        host.robot.type("Int_Tax_Amt_Change_mc_852.TaxRate_txt", each.tax);
        host.robot.type("Int_Tax_Amt_Change_mc_852.InterestRate_txt", each.interest);
        host.click("Submit_BTN");
        const bool refused = each.storedTax < 0;
        EXPECT_EQ(MyGlobals.Tax_Sec_37, each.storedTax);
        EXPECT_EQ(MyGlobals.Interest_Rate, each.storedInterest);
        EXPECT_EQ(host.own("Message_txt").shown(), refused);
        EXPECT_EQ(host.element("Int_Tax_Amt_Change_mc").visible, refused);
        // An accepted entry hides the form and calls at least one operation; a refused one keeps
        // it open with its message and calls nothing.
        EXPECT_EQ(host.calls.empty(), refused);
    }
}

}  // namespace
}  // namespace kavozel
