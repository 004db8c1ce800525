#include <gtest/gtest.h>

#include <cmath>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

// The texts are gathered inside the host call, so a field filled only after the call would show up
// as wrong. The rows mix texts, numbers and an empty cell: "8.50" becomes 8.5% and the empty one
// 0%.
TEST(FundList, CopiesItsFundsRowsAsNumbersBeforeItCallsTheHost) {
    BlankHost host;
    host.ILP_FundPer135_array.resize(23);
    host.ILP_FundPer135_array[17] = {"", "7", "8.50", "-1.5"};
    host.ILP_FundPer135_array[18] = {"Money index", 6.25, "", 4};
    host.place("PopUp_FundList_mc_501");
    std::string seen;
    host.onCall = [&](auto&&...) {
        for (const char* field : {"Fund_txt", "Return_Year1_txt", "Return_Year3_txt", "Return_Year5_txt",
                                  "Index_Name_txt", "Index_Year1_txt", "Index_Year3_txt", "Index_Year5_txt"})
            seen += host.text(field) + "|";
    };
    host.click("QHO_MC");
    EXPECT_EQ(seen, "Fund Holly|7%|8.5%|-1.5%|Money index|6.25%|0%|4%|");
    EXPECT_EQ(MyGlobals.Fund_ShortName.text(), "QHO");
    EXPECT_EQ(MyGlobals.FMC, 0.0065);
    // 8.5 is the largest of the fund's three returns.
    EXPECT_EQ(MyGlobals.Fund_RateMax, 8.5);
}

// Positions lie on either side of a turning point. From 5 to 10 there are ten half steps on a
// track of 440, each 44 wide, so the value turns at the middle of the first, 22.
TEST(UnitLinkedPanels, SlidersTurnWhereTheirBandsEnd) {
    const struct {
        const char* panel;
        const char* text;
        double x;
        const char* shown;
    } cases[] = {{"SliderFund05_mc_482", "Willow_fund_txt", 2.1, "0"},
                 {"SliderFund05_mc_482", "Willow_fund_txt", 2.2, "1"},
                 {"DB_Multiple_MC_973", "DBMultiple_txt", 21, "5.0"},
                 {"DB_Multiple_MC_973", "DBMultiple_txt", 22, "5.5"},
                 {"DB_Multiple_MC_973", "DBMultiple_txt", 440, "10.0"}};
    for (const auto& each : cases) {
        BlankHost host;
        // The bounds are set before the panel is placed and dragged.
        MyGlobals.DBMultiple_Min = 5;
        MyGlobals.DBMultiple_Max = 10;
        host.place(each.panel);
        host.drag(each.x);
        EXPECT_EQ(host.text(each.text), each.shown) << each.panel << " at " << each.x;
    }
}

TEST(UnitLinkedPanels, OnlyTheRegularPickerSetsThePolicyTerm) {
    BlankHost host;
    host.place("PopUp_CV_BT_PPT_SP_LP_mc_970");
    host.click("PPT_15_MC");
    EXPECT_EQ(MyGlobals.PPT2, 15);
    // The first picker sets its own term and leaves the policy term not a number, which is how it
    // starts here.
    EXPECT_TRUE(std::isnan(MyGlobals.PolicyTerm));
    host.place("PopUp_CV_BT_PPT_RP_mc_971");
    host.click("PPT_20_MC");
    EXPECT_EQ(MyGlobals.CV_PPT.text(), "20 Pay");
    EXPECT_EQ(host.text("PolicyTerm_txt"), "20");
}

}  // namespace
}  // namespace kavozel
