/*
 * Checks the main menu, two choice pop-ups, an income stepper and a paged pop-up, each on a
 * BlankHost. The menu tests cover which entries a channel opens and what must be done before the
 * jump. The others compare what a click shows with what it stores or leaves in place.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(MainMenu, GatesByChannel) {
    // Point of sale, combinations, other, health, retirement and the calculator: + open, . dimmed, x gone.
    const std::pair<const char*, const char*> cases[] = {
        {"Agency", "x+++++"},         {"ZAR Direct", ".+.++x"},
        {"Grandmoor Bank", "...++x"}, {"NRVK Bank", "++.++x"},
        {"Calder Bank", "+++++x"},    {"Brenna SFB", "....+x"},
        {"Terzo Capital", "...++x"},  {"NVB Bank", "....+x"},
        {"Lomer Bank", "++..+x"},     {"", "+++++x"}};
    for (const auto& [channel, expected] : cases) {
        BlankHost host;
        MyGlobals.ChannelName = channel;
        host.place("KavoZel_Menu_MC_57");
        std::string gates;
        // The order of these names must match the signs in the table. For "ZAR Direct", ".+.++x"
        // reads as POS and Other dimmed, Combo, Health and Retirement open, and the calculator
        // gone.
        for (const std::string category : {"POS", "Combo", "Other", "Health", "Retirement"}) {
            const Element& graphic = host.own(category + "Solution_Menu_MC");
            // An entry is a button over a separate graphic, so a hidden button alone does not tell
            // dimmed from gone. A graphic in any other state gives '?', which no row expects, and
            // fails the case.
            gates += host.own(category + "Solution_MC").visible ? '+'
                     : !graphic.visible                         ? 'x'
                     : graphic.opacity == 0.2                   ? '.'
                                                                : '?';
        }
        EXPECT_EQ(gates + (host.own("ECCal_Menu_mc").visible ? '+' : 'x'), expected) << channel;
    }
}

TEST(MainMenu, HidesAndStoresBeforeItJumps) {
    BlankHost host;
    host.place("KavoZel_Menu_MC_57");
    host.onCall = [&](auto&&...) {
        EXPECT_FALSE(host.element("KavoMain_Pop_MC").visible);
        EXPECT_TRUE(MyGlobals.Which_LQM == "POS LQM");
    };
    host.click("POSSolution_MC");
    // This also proves that the checks in the hook ran, as without a call they would be skipped
    // silently.
    EXPECT_EQ(host.calls, std::vector<std::string>{"jump POS"});
}

TEST(Shell, ChoicesShowOneThingAndMayStoreAnother) {
    BlankHost host;
    host.place("PopUpChannel_mc_6");
    host.click("ZAR_MC");
    EXPECT_EQ(host.text("ChannelName_txt"), "ZAR");
    EXPECT_EQ(MyGlobals.ChannelName.text(), "ZAR Direct");
    EXPECT_EQ(host.own("ZAR_MC").page(), 1);
    host.place("UnderWr_Inc_Pop_mc_181");
    host.click("L5_MC");
    // The stored bracket is one less than the number in the button's name.
    EXPECT_EQ(MyGlobals.Income_Brac_UW, 4);
}

TEST(Needs, TheIncomeFloorGoesByMode) {
    // Subtracting can raise the figure: 10500 is under the annual floor, so it becomes 36000. With
    // no mode set the click leaves it alone.
    for (const auto& [mode, expected] : {std::pair{"Monthly", "10000"}, {"Annual", "36000"}, {"", "10500"}}) {
        BlankHost host;
        MyGlobals.Income_Annual_Mth = mode;
        host.place("GAPStepper_RegIncome_MC_611");
        host.write("Income_Today_txt", 10500);
        host.click("Subtract_MC");
        EXPECT_EQ(host.text("Income_Today_txt"), expected);
    }
}

TEST(Needs, APagedPopupKeepsItsPageWhenClosed) {
    BlankHost host;
    // The reference is read again after the pop-up closes, so closing may hide the element but not
    // destroy it.
    const Element& popup = host.place("HLV_DisclaimerPop_MC_202");
    host.click("HLV_Disc03_BTN");
    host.click("HLV_DiscClose_MC");
    EXPECT_EQ(popup.pageLabel(), "Disc03");
    EXPECT_FALSE(host.element("HLV_DisclaimerPop_MC").visible);
}

}  // namespace
}  // namespace kavozel
