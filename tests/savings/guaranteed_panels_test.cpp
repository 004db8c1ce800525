/*
 * Checks the panels with fixed pairs of paying and policy terms. The first test compares the
 * record before and after a click, so that a stray write shows up as well as a missing one. The
 * second tries the ages on either side of a warning, and the third looks at the policy term during
 * the host call. The current year is set by the test where a panel prints a calendar year.
 */
#include <gtest/gtest.h>

#include "display/clock.hpp"
#include "headless/blank_host.hpp"
#include "headless/lookup.hpp"

namespace kavozel {
namespace {

using Pairs = std::map<std::string, std::string>;

// Collects the fields that differ from the earlier copy, with their present values as text. The
// map sorts by name, so the order in which a click stored them does not matter.
Pairs storedSince(const Record& before) {
    Pairs stored;
    for (const std::string& name : fieldsChangedSince(before)) stored[name] = fieldNamed(name).get().text();
    return stored;
}

TEST(GuaranteedPanels, EachKindOfChoiceWritesItsOwnFieldsAndNoOthers) {
    const struct {
        const char* panel;
        const char* button;
        // True where the clicked button goes to its second page; the others stay on the first.
        bool marks;
        // The complete set of changed fields: one more or one fewer fails the case. An empty set
        // means that the click stores nothing.
        Pairs record;
        // Just the listed text fields are checked; other texts may change unnoticed.
        Pairs texts;
    } cases[] = {
        {"LQM_PopUpHorizonOpt1_mc_694",
         "Yr9_MC",
         true,
         {{"Horizon", "9"}, {"PolicyTerm", "15"}, {"PPT", "7"}, {"ProposerAge", "18"}},
         {{"Horizon_txt", "9"},
          {"Horizon2_txt", "9 Years, PPT 7, PT 15"},
          {"Horizon_ICON_MC.HorizonYear_txt", "2039"}}},
        {"LQM_PopUpHorizonOpt2_mc_696",
         "Yr21_MC",
         true,
         {{"Horizon", "21"}, {"PolicyTerm", "21"}, {"PPT", "10"}, {"ProposerAge", "18"}},
         {{"Horizon2_txt", "PPT 10, PT 21 years"}, {"Horizon_ICON_MC.HorizonYear_txt", "2050"}}},
        {"LQM_Goal_PopUpHorizonOpt2_mc_755",
         "Yr25_MC",
         true,
         {{"PolicyTerm", "25"}, {"PPT", "12"}, {"ProposerAge", "18"}},
         {{"PolicyTerm_ICON_MC.PolicyTermYear_txt", "2055"}}},
        {"PopUpPaymentTermOpt_mc_658",
         "Yr12_MC",
         true,
         {{"PPT", "12"}, {"ProposerAge", "18"}},
         {{"PPT_txt", "12"}, {"PPTDisplay_txt", "PPT 12, PT 15 years"}}},
        {"PopUpHorizonOpt2_mc_622",
         "Yr12_MC",
         true,
         {{"Horizon", "12"}, {"PPT", "5"}, {"ProposerAge", "18"}},
         {{"Horizon_txt", "12"}, {"HorizonDisplay_txt", "PPT 5, PT 12 years"}}},
        {"PopUpHorizonOptTDWL_mc_1000",
         "Yr8_MC",
         true,
         {{"PPT", "8"}, {"PT", "8"}, {"ProposerAge", "18"}},
         {{"PPT_txt", "8"}, {"PPTDisplay_txt", "8 years"}, {"IncomeTerm_txt", "16"}}},
        {"STMK_PopUp_PPT_PT_Endo_Pemba_mc_1173",
         "STMK_Yr5_MC",
         false,
         {{"PPT", "5"}, {"PT", "15"}, {"PolicyTerm", "15"}},
         {{"PPT_txt", "5"}, {"PolicyTerm_txt", "15"}}},
        {"STMK_PopUp_PPT_PT_RegIncPemba_mc_1169",
         "STMK_Yr12_MC",
         true,
         {{"PPT", "12"}, {"PT", "13"}, {"PolicyTerm", "13"}},
         {{"STMK_PolicyTerm_txt", "PPT 12, PT 13 years"}}},
        {"STMK_PopUp_PPT_PT_mc_1153",
         "STMK_Yr6_12_MC",
         false,
         {{"PPT", "6"}, {"PT", "12"}, {"ProposerAge", "18"}}},
        {"STMK_PopUpHorizonOpt2_mc_1154",
         "Yr15_MC",
         true,
         {{"Horizon", "15"}, {"PolicyTerm", "15"}},
         {{"Horizon_ICON_MC.HorizonYear_txt", "2044"}}},
        {"PopUpSTMK_Option_MC_1151", "STMK_Option_WLI_MC", false, {}, {{"STMK_Option_txt", ""}}},
        {"Halcyon_PopUpHorizon_KDL_mc_900",
         "PPT8PT16_MC",
         false,
         {{"PPT", "8"}, {"PolicyTerm", "16"}},
         {{"HalcyonPolicyTerm_txt", "PPT 8, PT 16"}}},
        {"Halcyon_Goal_PopUpHorizonOpt2_mc_899", "PT11_MC", true, {{"PPT", "5"}, {"PolicyTerm", "11"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.panel);
        BlankHost host;
        MyGlobals.CurrentAge = 30;
        // The copy is taken after the age is set, so the age does not count as a change, and
        // before the panel is placed, so whatever opening it stores does count.
        const Record before = MyGlobals;
        // The year is fixed while the panel is placed and released before the click, so the
        // printed year must come from the one read on opening. With 2030, the 9-year horizon shows
        // 2039, while the 21-year horizon on another panel shows 2050, one less than the plain
        // sum.
        setCurrentYear(2030);
        host.place(each.panel);
        setCurrentYear(std::nullopt);
        host.click(each.button);
        EXPECT_EQ(storedSince(before), each.record);
        EXPECT_EQ(host.own(each.button).page(), each.marks ? 2 : 1);
        for (const auto& [field, text] : each.texts) EXPECT_EQ(host.text(field), text);
    }
}

TEST(GuaranteedPanels, GuardsAndWarningsTurnAtTheirAges) {
    const struct {
        const char* panel;
        const char* button;
        const char* rider;
        // Mostly two neighbouring ages, the first without a message and the second with one. Term
        // 21 turns between 54 and 55, as 54 + 21 = 75 still meets the limit of 75 and 55 + 21 = 76
        // does not. The 15-year horizon with a rider appears twice: at 54 the rider's message
        // shows, and at 60 the one about the age takes its place.
        int quietAge, age;
        const char* field;
        const char* message;
    } cases[] = {
        {"PopUpPaymentTermOpt_mc_658", "Yr5_MC", "", 6, 5, "AgeRange_Text",
         "For Age 5 years, you can select only<br>PPT 12, PT 15 years"},
        {"PopUpPaymentTermOpt_mc_658", "Yr12_MC", "", 55, 56, "AgeRange_Text",
         "For Age 56 you can select only<br>PPT 5, PT 12 years"},
        {"PopUpHorizonOpt2_mc_622", "Yr12_MC", "ADDL ##", 65, 66, "AgeRange_Text",
         "ADDL Rider is not allowed for Age 66 years and<br>5 Pay 12 Years Term"},
        {"PopUpHorizonOpt2_mc_622", "Yr15_MC", "ADDL ##", 53, 54, "AgeRange_Text",
         "ADDL Rider is not allowed for Age 54 and<br>PPT 12, PT 15 years"},
        {"PopUpHorizonOpt2_mc_622", "Yr15_MC", "ADDL ##", 18, 60, "AgeRange_Text",
         "For Age 60 you can select only<br>PPT 5, PT 12 years"},
        {"STMK_PopUp_PPT_PT_Opt2_mc_1155", "STMK_Yr10_MC", "", 55, 56, "ErrorMsg_Text",
         "PPT 10, PT 20 years cannot be selected for age 56 years"},
        {"Halcyon_PopUpHorizonOpt4_mc_883", "PT20_MC", "", 60, 61, "ErrorMsg_Text",
         "Policy Term 20 cannot be selected for<br>age 61 years"},
        {"Halcyon_PopUpHorizonOpt5_mc_880", "PT21_MC", "Term Rider - Income", 54, 55, "TermRiderAgeMsg_txt",
         "Term rider coverage will cease at age 75"},
        {"PopUpRiderADDL_WOPP_MC_1197", "RegIn_ADDL_MC", "", 18, 17, "errorMsg_txt",
         "ADDL Rider is not allowed for age 17"},
    };
    for (const auto& each : cases) {
        // Both ages get a new host, so a message from one cannot be mistaken for the other's.
        for (const int age : {each.quietAge, each.age}) {
            BlankHost host;
            MyGlobals.ChannelName = "Agency";
            MyGlobals.RiderWhich = each.rider;
            MyGlobals.CurrentAge = age;
            host.place(each.panel);
            host.click(each.button);
            EXPECT_EQ(host.text(each.field), age == each.age ? each.message : "") << each.panel;
        }
    }
}

TEST(GuaranteedPanels, TheLqmPayingTermResetsThePolicyTermBeforeItCalls) {
    // Option, paying term and expected shortest policy term. Under option 2 a paying term of 7 is
    // raised to 10, and 12 stays 12; under option 1 the same 7 leads to 13.
    const std::array<double, 3> cases[] = {{1, 7, 13}, {2, 7, 10}, {2, 12, 12}};
    for (const auto& [option, paying, shortest] : cases) {
        BlankHost host;
        MyGlobals.Option2 = option;
        // Equal ends leave the slider a single value, so the distance of the drag does not affect
        // the term.
        MyGlobals.MinPPT = MyGlobals.MaxPPT = paying;
        host.place("SliderLQM_PPT_mc_756");
        double seen = 0;
        // Reads the field during the call, which shows that the policy term was reset first.
        // Without a call, seen would stay 0 and match no case.
        host.onCall = [&](auto&&...) { seen = host.number("PT_txt"); };
        host.drag(100);
        EXPECT_EQ(seen, shortest);
        EXPECT_EQ(MyGlobals.PTMin, shortest);
        // One drag must lead to exactly one call.
        EXPECT_EQ(host.calls, std::vector<std::string>{"genIncomeStart_LQM"});
    }
}

}  // namespace
}  // namespace kavozel
