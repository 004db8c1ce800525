/*
 * Checks retirement panels for what they show, what they store and when they do it. Visibility is
 * read from the host's elements and stored terms from MyGlobals and the text fields. Where the
 * order within a click matters, an onCall hook writes down the state at the moment the host is
 * called.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

using Calls = std::vector<std::string>;

TEST(RetirementPanels, GlmTypesCoverTheDefermentAndShowTheReturnOfPrice) {
    BlankHost host;
    host.place("PopUpGLMTypePlan_MC_1101");
    // The three types are clicked in turn on one host, so a click has to set both elements again:
    // the second hides the return of price that the first showed, and the third brings it back.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"GLM_Deferred_MC", false, true}, {"GLM_ILA_MC", true, false}, {"GLM_Return_MC", true, true}};
    for (const auto& [button, covered, returns] : cases) {
        host.click(button);
        EXPECT_EQ(host.element("Deferment_Dummy_MC").visible, covered) << button;
        EXPECT_EQ(host.element("ROP_mc").visible, returns) << button;
    }
}

TEST(RetirementPanels, OnlyAnImmediateHtPenTypeForcesSinglePay) {
    BlankHost host;
    // A starting option other than single pay makes it visible whether a click overwrites it.
    MyGlobals.PlanOption = "Limited Pay";
    host.place("PopUpHTPenTypePlan_MC_1120");
    Calls seen;
    // Adds the pay option and the visibility of its control to the name of the call. An immediate
    // type must have changed both by then, while the deferred type, clicked first, leaves both as
    // they were.
    host.onCall = [&](const std::string& name, auto&&) {
        seen.push_back(name + " " + MyGlobals.PlanOption.text() +
                       (host.element("PremPayOption_MC").visible ? "" : ", hidden"));
    };
    host.click("HTPen_DeferredGA2_MC");
    host.click("HTPen_Return_MC");
    EXPECT_EQ(seen,
              (Calls{"HTPen_SinglePay_Select Limited Pay", "HTPen_SinglePay_Select Single Pay, hidden"}));
}

TEST(RetirementPanels, PayingTermsDeriveTheStartOfTheIncome) {
    const struct {
        const char* option;
        const char* deferment;
        // After a paying term of 10, limited pay starts the income at 11 and regular pay at 10.
        // Single pay writes no deferment and leaves the longest one at the 3 stored below, yet its
        // income starts at 11.
        double longestDeferment, incomeStart;
    } cases[] = {{"Limited Pay", "11", 15, 11}, {"Regular Pay", "10", 10, 10}, {"Single Pay", "", 3, 11}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.option);
        BlankHost host;
        MyGlobals.MinPPT = 5;
        MyGlobals.MaxPPT = 15;
        MyGlobals.Max_Def_Period = 3;
        // Both option fields get the same text, so the two sliders run under one pay option.
        MyGlobals.PlanOption = MyGlobals.HTRR_PremPayOption = each.option;
        host.place("HTPenSliderPPT_MC_1118");
        // Half of the slider's travel, which is 10 on a range of 5 to 15.
        host.drag(220);
        EXPECT_EQ(host.text("HTPen_Deferment_txt"), each.deferment);
        EXPECT_EQ(MyGlobals.Max_Def_Period, each.longestDeferment);

        host.place("SliderPPT_HTRR_MC_1136");
        host.drag(220);
        // The start of the income must agree in four places, two record fields and two text
        // fields. The braces turn the record fields into plain doubles, as the list needs one
        // element type.
        for (const double term : {double{MyGlobals.PT}, double{MyGlobals.IncomeStartMin},
                                  host.number("IncomeStart_txt"), host.number("PolicyTerm_txt")})
            EXPECT_EQ(term, each.incomeStart);
    }
}

TEST(RetirementPanels, AnHtrrPayOptionHidesTheTermBetweenItsTwoCalls) {
    BlankHost host;
    host.place("PopUpPremPayOpt_1_2_HTRR_MC_1135");
    Calls seen;
    // Logs whether the term is visible during a call: it still is in the first one and is hidden
    // by the second, so the hiding happens between them.
    host.onCall = [&](const std::string& name, auto&&) {
        seen.push_back(name + (host.element("PPT_MC").visible ? "" : ", hidden"));
    };
    host.click("Single_MC");
    EXPECT_EQ(seen, (Calls{"HTRR_PPT_PT_MinMax", "PlanOpt_Show_Hide, hidden"}));
}

TEST(RetirementPanels, WholeLifeTermsKeepTheirWordingBesideTheNumber) {
    // The wording depends on the button, "Ten Pay" on one panel and "6 Pay" on another. A number
    // cannot be read from "Ten Pay", so the term is kept as a number in fields of its own.
    const std::tuple<const char*, const char*, const char*, double> cases[] = {
        {"PopUpSTMK_WLI_PPT_1_12_MC_1192", "WLI_Annuity_1_MC", "Single Pay", 1},
        {"PopUpSTMK_WLI_PPT_1_5_6_10_MC_1190", "WLI_Annuity_Single_MC", "Single Pay", 1},
        {"PopUpSTMK_WLI_PPT_5_6_10_MC_1191", "WLI_Annuity_Ten_MC", "Ten Pay", 10},
        {"PopUpSTMK_WLI_PPT_Pemba_SL_MC_1198", "WLI_Annuity_6_MC", "6 Pay", 6}};
    for (const auto& [set, button, text, term] : cases) {
        BlankHost host;
        host.place(set);
        host.click(button);
        EXPECT_EQ(MyGlobals.STMK_WLI_PPT.text(), text);
        EXPECT_EQ(MyGlobals.STMK_WLI_PPT2, term);
        EXPECT_EQ(MyGlobals.PPT, term);
    }
}

}  // namespace
}  // namespace kavozel
