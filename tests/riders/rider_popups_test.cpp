/*
 * Checks the rider popups: which riders the detail lists show and how they print amounts, and when
 * the waiver's illness toggle may change. The record is filled before a popup is placed, and the
 * popup's own fields are read afterwards.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(RiderDetails, ListOnlyWhatIsTakenAndRoundTheTotalOnce) {
    BlankHost host;
    MyGlobals.Wellness_YN = "No";
    MyGlobals.WhichProduct = "KVT";
    // The lower-case answer is deliberate input: the rider must be listed all the same, with a
    // dash for the premium that was not set.
    MyGlobals.ADB_LumInc_Sel = "yes";
    MyGlobals.VXR_WOP_Sel = MyGlobals.KRB_LumInc_Sel = "Yes";
    MyGlobals.VXR_PPT_PT = 10;
    MyGlobals.KRB_RP = 1234.5;
    // The total is rounded after adding: 100.4 + 100.4 = 200.8 prints as 201, whereas rounding the
    // parts first would give 200.
    MyGlobals.TotalRiderPremium = MyGlobals.Premium = 100.4;

    host.place("Riders_DetPopup_mc_281");
    EXPECT_EQ(host.own("ADB_Title_txt").text, "Accidental Death Benefit (ADB)");
    EXPECT_EQ(host.own("ADB_RP_txt").text, "–");
    EXPECT_EQ(host.own("VXR_WOP_PPTPT_txt").text, "PPT 10 / PT 10");
    EXPECT_EQ(host.own("KRB_RP_txt").text, "#1235");
    EXPECT_EQ(host.own("Total_Premium_txt").text, "#201");

    host.place("Riders_TTI_DetPopup_mc_668");
    EXPECT_EQ(host.own("KRB_RP_txt").text, "") << "listed for the wellness form alone";
    // Closing the second popup must also hide the first one and the term rider.
    host.click("ClosePopUp_mc");
    EXPECT_FALSE(host.element("Riders_DetPopup_mc").visible);
    EXPECT_FALSE(host.element("TermRider_mc").visible);
}

TEST(WaiverPopup, TheIllnessToggleFlipsUnlessLockedOrUnanswered) {
    const struct {
        // An answered toggle flips between "Yes" with the text "0" and "No" with "NA". Single pay
        // and the HTP product hold it at "No", and an empty answer stays empty.
        const char *before, *payOption, *product, *after, *text;
        int page;
    } cases[] = {
        {"No", "Limited Pay", "KVT", "Yes", "0", 1}, {"Yes", "Limited Pay", "KVT", "No", "NA", 2},
        {"No", "Single Pay", "KVT", "No", "NA", 2},  {"No", "Limited Pay", "HTP", "No", "NA", 2},
        {"", "Limited Pay", "KVT", "", "", 1},
    };
    for (const auto& each : cases) {
        BlankHost host;
        MyGlobals.VXR_WOP_Sel = each.before;
        MyGlobals.PlanOption = each.payOption;
        MyGlobals.WhichProduct = each.product;
        // Set in every case but decisive just for the HTP one; the first KVT case flips in spite
        // of it.
        MyGlobals.HTP_PlanOpt = "Regular Income + Critical Illness";
        host.place("WOP_YN_PopUp_mc_415");
        host.click("VXR_WOP_Sel_mc");
        EXPECT_EQ(MyGlobals.VXR_WOP_Sel.text(), each.after);
        EXPECT_EQ(host.own("VXR_WOP_RP_txt").text, each.text);
        EXPECT_EQ(host.own("VXR_WOP_Sel_mc").page(), each.page);
    }
}

}  // namespace
}  // namespace kavozel
