/*
 * Checks how the income panels turn a drag or a click into stored terms. Each test builds a
 * BlankHost, sets MyGlobals before the panel is placed, works the panel, then reads the globals
 * and texts back. Where the order of a panel's steps matters, host.onCall plants a value or checks
 * the state at the moment the panel calls an operation.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

using Calls = std::vector<std::string>;

TEST(HtpPanels, ThePayingTermDerivesThePolicyAndIncomeTerms) {
    // With Limited Pay, 12 years of paying give a policy of 13 and a longest of 17. With Single
    // Pay the policy goes to 99 although the paying term is 5.
    const struct {
        const char* slider;
        const char* payment;
        double x, payingTerm, policyTerm, longest, incomeTerm;
    } cases[] = {
        {"SliderHTP_PPT1_mc_1207", "Regular Pay", 0, 5, 5, 99, 30},
        {"SliderHTP_PPT1_mc_1207", "Regular Pay", 1, 10, 10, 99, 25},
        {"SliderHTP_PPT2_mc_1210", "Limited Pay", 440, 12, 13, 17, 20},
        {"SliderHTP_PPT2_mc_1210", "Regular Pay", 250, 9, 9, 99, 20},
        {"SliderHTP_PPT2_mc_1210", "Single Pay", 0, 5, 99, 99, 20},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.slider) + " " + each.payment);
        BlankHost host;
        MyGlobals.HTP_PremPayOpt = each.payment;
        MyGlobals.PT = MyGlobals.PTMax = 99;
        // No row expects 35, so a panel that let this value stand after its call would fail.
        host.onCall = [](auto&&...) { MyGlobals.IncomeTerm = 35; };
        host.place(each.slider);
        host.drag(each.x);
        EXPECT_EQ(MyGlobals.PPT, each.payingTerm);
        EXPECT_EQ(MyGlobals.PT, each.policyTerm);
        EXPECT_EQ(MyGlobals.PTMax, each.longest);
        EXPECT_EQ(MyGlobals.IncomeTerm, each.incomeTerm);
    }
}

TEST(HtsPanels, TheChannelDecidesWhichOperationRedoesThePolicyTerm) {
    // The first button leaves the deferment at 9; iT_4_MC and iT_7_MC store 2 and 5, and call
    // diasble_SP_Date before the policy term is redone.
    const struct {
        const char* channel;
        const char* button;
        Calls calls;
        double deferment;
    } cases[] = {
        {"Agency", "iT_1_MC", {"HTS_Max_PT2"}, 9},
        {"Agency", "iT_4_MC", {"diasble_SP_Date", "HTS_Max_PT3"}, 2},
        {"NRVK Bank", "iT_1_MC", {"HTS_Max_PT_NRVK_All"}, 9},
        {"NRVK Bank", "iT_7_MC", {"diasble_SP_Date", "HTS_Max_PT_NRVK_All"}, 5},
    };
    for (const auto& each : cases) {
        BlankHost host;
        MyGlobals.ChannelName = each.channel;
        MyGlobals.HTS_DifferPeriod = 9;
        host.onCall = [](auto&&...) {
            EXPECT_EQ(MyGlobals.HTS_DifferPeriod, 9) << "it is stored last";
            MyGlobals.PT = 27;
        };
        host.place("PopUpHTS_IncomeStart_mc_1230");
        host.click(each.button);
        EXPECT_EQ(host.calls, each.calls);
        // 27 exists only once an operation has run, so the text must be written after the calls.
        EXPECT_EQ(host.text("PT_txt"), "27");
        EXPECT_EQ(MyGlobals.HTS_DifferPeriod, each.deferment);
    }
}

TEST(HtsPanels, TheSecondVariantStoresOnlyItsFourPayingTerms) {
    BlankHost host;
    MyGlobals.MinPPT = 2;
    MyGlobals.MaxPPT = 13;
    host.place("SliderHTS_PPT_V2_mc_1235");
    // Positions between the four terms fall to the one below, as 9 stores 7. The order of the rows
    // counts: 4 lies below all four and leaves the 12 of the row before, so one host serves them
    // all.
    const std::pair<int, int> cases[] = {{6, 5}, {7, 7}, {9, 7}, {11, 10}, {13, 12}, {4, 12}};
    for (const auto& [position, term] : cases) {
        host.drag(40 * (position - 2));
        EXPECT_EQ(host.number("PPT_txt"), term);
        // The thumb stays where it was dragged: position 9 keeps 40 * 7 = 280 while the stored
        // term is 7.
        EXPECT_EQ(MyGlobals.PPTThumbX, 40 * (position - 2));
    }
}

}  // namespace
}  // namespace kavozel
