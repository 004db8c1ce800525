/*
 * Drives the panels of five numbered policies and checks the globals, labels and calls that
 * follow. The tests walk tables of cases, and each case has a blank host of its own, on which a
 * panel is placed and then dragged or clicked.
 */
#include <gtest/gtest.h>

#include <set>

#include "headless/blank_host.hpp"
#include "headless/lookup.hpp"

namespace kavozel {
namespace {

// Everything that a panel has stored or called, with its policy's number as "#".
std::set<std::string> traces(const BlankHost& host, const Record& before, char number) {
    std::vector<std::string> names = fieldsChangedSince(before);
    names.insert(names.end(), host.calls.begin(), host.calls.end());
    // For policy 3, "PPT_P3" becomes "PPT_P#", while "PPT_P2" keeps its digit and so fails the
    // comparison. The set returned below drops order and repeats.
    for (std::string& name : names) std::ranges::replace(name, number, '#');
    return {names.begin(), names.end()};
}

TEST(ZysPanels, EachPanelTouchesItsOwnPolicyAlone) {
    // A null button means a drag, an empty text means the one label without a policy number, and
    // empty traces mean that the panel may change no global and make no call.
    const struct {
        std::string stem;
        const char* button;
        std::string text;
        std::set<std::string> traces;
    } kinds[] = {
        {"ZYC_PayOpt", "Regular_MC", "PremPayOpt", {"PremPayOpt#", "RegularPay_Select_P#", "PT_IT_Cal_P#"}},
        {"SliderZYS_PPT_P", nullptr, "PPT_P", {"PPT_P#", "IncomeTerm_P#", "PT_IT_Cal_P#"}},
        {"SliderZYS_PT_P", nullptr, "PT_P", {"PT_P#", "IncomeTerm_P#", "PT_IT_Cal_P#"}},
        {"SliderZYS_IncomeTerm_P", nullptr, "IncomeTerm_P", {"IncomeTerm_P#"}},
        {"SliderZYS_Commut_Year_P", nullptr, "", {"CommutationAge_P#", "ZYS_Commutation_P#"}},
        {"Stepper_RiderSA_ADB", "Add_MC", "ADB_SumAssured", {}},
        {"Stepper_RiderSA_ATPD", "Add_MC", "ATPD_SumAssured", {}},
        {"Stepper_RiderSA_VXR", "Add_MC", "VXR_SumAssured", {}},
        {"Stepper_RiderSA_KRB", "Add_MC", "KRB_SumAssured", {}}};
    for (const auto& kind : kinds) {
        for (const char number : {'1', '2', '3', '4', '5'}) {
            // The stem, the number and "_" find the panel whatever its suffix, as
            // "SliderZYS_PPT_P3_" finds "SliderZYS_PPT_P3_mc_1260".
            const std::string& name = allPanels().lower_bound(kind.stem + number + '_')->first;
            SCOPED_TRACE(name);
            BlankHost host;
            for (const std::string bound : {"PTMin_P", "PTMax_P", "IncomeTermMax_P"})
                fieldNamed(bound + number).set(30);
            MyGlobals.CommutAgeMin = MyGlobals.CommutAgeMax = 60;
            // Copied after the bounds are set and before the panel is placed, so that only the
            // panel's own changes count.
            const Record before = MyGlobals;
            host.place(name);
            kind.button ? host.click(kind.button) : host.drag(440);
            EXPECT_EQ(traces(host, before, number), kind.traces);
            EXPECT_NE(host.text(kind.text.empty() ? "ZYS_CommutationAge_txt" : kind.text + number + "_txt"),
                      "");
        }
    }
}

TEST(ZysPanels, ThePayingTermSetsThePolicyTermBeforeTheCallAndTheIncomeTermAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Limited Pay", "13 in 13 to 17"}, {"Regular Pay", "12 in NaN to NaN"}, {"", " in NaN to NaN"}};
    for (const auto& [option, terms] : cases) {
        BlankHost host;
        MyGlobals.PremPayOpt3 = option;
        host.place("SliderZYS_PPT_P3_mc_1260");
        std::string seen;
        // Runs inside the panel's call, so it sees what was set before it. The 35 it stores must
        // give way to 20 afterwards, which shows that the panel sets the income term after the
        // call.
        host.onCall = [&](auto&&...) {
            seen = host.text("PT_P3_txt") + " in " + plainText(MyGlobals.PTMin_P3) + " to " +
                   plainText(MyGlobals.PTMax_P3);
            MyGlobals.IncomeTerm_P3 = 35;
        };
        host.drag(409);
        EXPECT_EQ(seen, terms);
        EXPECT_EQ(MyGlobals.IncomeTerm_P3, 20);
        EXPECT_EQ(host.text("IncomeTerm_P3_txt"), "20");
    }
}

TEST(ZysPanels, SlidersTurnAtTheEdgesOfTheirBands) {
    // Income terms go in fives: position 1 already gives 25, and 440 gives 35 under a maximum of
    // 33. The age runs downwards, so 440 gives the minimum, 45. The month turns from 6 to 7
    // between 219.6 and 220.
    const std::tuple<const char*, double, const char*, double> cases[] = {
        {"SliderZYS_IncomeTerm_P2_mc_1269", 0, "IncomeTerm_P2_txt", 20},
        {"SliderZYS_IncomeTerm_P2_mc_1269", 1, "IncomeTerm_P2_txt", 25},
        {"SliderZYS_IncomeTerm_P2_mc_1269", 440, "IncomeTerm_P2_txt", 35},
        {"SliderZYS_Commut_Year_P2_mc_1302", 220, "ZYS_CommutationAge_txt", 53},
        {"SliderZYS_Commut_Year_P2_mc_1302", 440, "ZYS_CommutationAge_txt", 45},
        {"SliderZYS_Commut_Mth_mc_1301", 219.6, "ZYS_CommutationMth_txt", 6},
        {"SliderZYS_Commut_Mth_mc_1301", 220, "ZYS_CommutationMth_txt", 7}};
    for (const auto& [panel, x, text, value] : cases) {
        BlankHost host;
        MyGlobals.IncomeTermMax_P2 = 33;
        MyGlobals.CommutAgeMin = 45;
        MyGlobals.CommutAgeMax = 60;
        host.place(panel);
        host.drag(x);
        EXPECT_EQ(host.number(text), value) << panel << " at " << x;
    }
}

TEST(ZysPanels, ARiderSumStopsAtNothingAndAnEmptyOneStaysEmpty) {
    // A click takes off 10000 but stops at 0, so 5000 gives 0 and not -5000. A negative sum is
    // raised to 0 as well.
    const std::pair<const char*, const char*> cases[] = {
        {"25000", "15000"}, {"5000", "0"}, {"-1", "0"}, {"", ""}};
    for (const auto& [before, after] : cases) {
        BlankHost host;
        host.place("Stepper_RiderSA_VXR4_MC_1287");
        host.write("VXR_SumAssured4_txt", before);
        host.click("Subtract_MC");
        EXPECT_EQ(host.text("VXR_SumAssured4_txt"), after);
    }
}

}  // namespace
}  // namespace kavozel
