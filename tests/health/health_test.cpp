/*
 * Works the MV and family member panels on a headless host. Each test fills MyGlobals before it
 * places a panel, then checks the globals, texts and toggle pages, at once or after clicks and
 * drags.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(MvPanels, ThePaymentOptionOverridesTheReset) {
    BlankHost host;
    MyGlobals.CurrentAge = 18;
    // Zeroes both fields whenever the host runs it, so a click that stored its terms before such a
    // call would lose them.
    host.onCall = [](auto&&...) { MyGlobals.PPT2 = MyGlobals.MaxPPT = 0; };
    host.place("PopUpPremPayOpt_MV_MC_538");
    host.click("Limited_MC");
    EXPECT_EQ(MyGlobals.PPT2, 5);
    EXPECT_EQ(MyGlobals.MaxPPT, 81);
    host.click("Regular_MC");
    EXPECT_EQ(MyGlobals.PPT2, 30);
    EXPECT_EQ(MyGlobals.MaxPPT, 82);
}

TEST(MvPanels, ThePolicyTermFollowsThePayingTerm) {
    // Limited Pay keeps the policy term above the paying term, 30 giving 31, while Regular Pay
    // lets them meet at 31. Both show 30 at least, and a regular 9 drops to 5.
    const struct {
        const char* option;
        int dragged;
        const char* terms;
    } cases[] = {{"", 20, "/"},
                 {"Limited Pay", 9, "9/30"},
                 {"Limited Pay", 29, "29/30"},
                 {"Limited Pay", 30, "30/31"},
                 {"Regular Pay", 9, "5/30"},
                 {"Regular Pay", 10, "10/30"},
                 {"Regular Pay", 31, "31/31"}};
    for (const auto& each : cases) {
        BlankHost host;
        MyGlobals.MV_PlanOption = each.option;
        MyGlobals.MinPPT = 5;
        MyGlobals.MaxPPT = 49;
        host.place("MVHealth_SliderPPT_LP_MC_537");
        // Ten units a year from MinPPT, so year 29 is a drag to 240.
        host.drag(10 * (each.dragged - 5));
        EXPECT_EQ(host.text("PPT_txt") + "/" + host.text("PolicyTerm_txt"), each.terms);
    }
}

TEST(MemberCovers, ShowAndTurnOnlyWhatEachMemberMayHave) {
    BlankHost host;
    MyGlobals.Premium = 30000.1;
    MyGlobals.Child1_Select = MyGlobals.Child2_Select = "Yes";
    MyGlobals.Child1Age = 11;
    MyGlobals.Child2Age = 12;
    MyGlobals.ATPD_Select_Spouse = MyGlobals.ATPD_Select_Child1 = MyGlobals.ATPD_Select_Child2 = "Yes";
    MyGlobals.OPD_Select_Child1 = "No";
    host.place("PopUp_Select_FF_FamMem_mc_573");
    EXPECT_EQ(host.own("SumAssured_Child1_txt").text, "");
    // Five times 30000.1 is 150000.5, shown as 150001; the other child, a year younger at 11, gets
    // no sum.
    EXPECT_EQ(host.own("SumAssured_Child2_txt").text, "#150001");
    EXPECT_TRUE(host.own("Spouse_Hide_Dummy_mc").visible);
    EXPECT_TRUE(std::isnan(MyGlobals.ATPD_SA_Spouse));

    const struct {
        const char* toggle;
        // A reference, so that the check reads the flag as the click left it, not as it was when
        // the table was built.
        const Value& flag;
        const char* after;
        int page;
    } clicks[] = {{"Child1_ATPD_Select_mc", MyGlobals.ATPD_Select_Child1, "No", 2},
                  {"Child1_OPD_Select_mc", MyGlobals.OPD_Select_Child1, "Yes", 1},
                  {"Child2_ATPD_Select_mc", MyGlobals.ATPD_Select_Child2, "No", 2},
                  {"Child2_OPD_Select_mc", MyGlobals.OPD_Select_Child2, "", 1},
                  {"Spouse_ATPD_Select_mc", MyGlobals.ATPD_Select_Spouse, "No", 2}};
    for (const auto& each : clicks) {
        host.click(each.toggle);
        EXPECT_EQ(each.flag.text(), each.after) << each.toggle;
        EXPECT_EQ(host.own(each.toggle).page(), each.page) << each.toggle;
    }
    // Hidden because the loop has turned this child's ATPD to No.
    EXPECT_FALSE(host.own("SumAssured_Child2_txt").visible);
}

}  // namespace
}  // namespace kavozel
