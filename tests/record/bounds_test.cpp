#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/blank_host.hpp"
#include "support/lookup.hpp"

namespace kavozel {
namespace {

TEST(Bounds, SayWhichWayNotANumberGoes) {
    using Bound = double (*)(double, double);
    const struct {
        const char* name;
        Bound bound;
        double value, limit, expected;
    } cases[] = {
        {"smaller", smaller, 3, 5, 3},
        {"smaller", smaller, notANumber, 5, notANumber},
        {"smaller", smaller, 5, notANumber, notANumber},
        {"larger", larger, 3, 5, 5},
        {"larger", larger, notANumber, 5, notANumber},
        {"larger", larger, 5, notANumber, notANumber},
        {"atLeast", atLeast, 7, 10, 10},
        {"atLeast", atLeast, 12, 10, 12},
        {"atLeast", atLeast, notANumber, 10, 10},
    };
    for (const auto& each : cases) {
        const double bounded = each.bound(each.value, each.limit);
        EXPECT_EQ(plainText(bounded), plainText(each.expected))
            << each.name << "(" << each.value << ", " << each.limit << ")";
    }
}

// Each panel's rule, worked with a value that is not a number, and the field that shows which branch the rule
// took. An integer field stores not-a-number as 0; an age that is no number is a text that is none.
TEST(Bounds, EachPanelTakesTheBranchOfItsRule) {
    using Input = std::function<void(BlankHost&)>;
    const Input drag = [](BlankHost& host) { host.drag(100); };
    const Input opening = [](BlankHost&) {};
    const auto click = [](const char* button) { return [button](BlankHost& host) { host.click(button); }; };
    const struct {
        const char* panel;
        const char* rule;
        std::function<void()> given;
        Input input;
        const char* field;
        const char* expected;
    } cases[] = {
        {"SliderLQM_PPT_mc_756", "the paying term if it is 10 or more, otherwise 10", [] {}, drag, "PT",
         "10"},
        {"EC_DLVSliderPPT_MC_1366", "3 times the term, then 36 if that is 36 or more", [] {}, drag,
         "PPT_Multi", "NaN"},
        {"PopUp_Select_FF_FamMem_mc_573", "5 times the premium, raised to 100000 if lower",
         [] { MyGlobals.Spouse_Select = "Yes"; }, opening, "ATPD_SA_Spouse", "NaN"},
        {"PopUpKVT_POS_mc_430", "min(65 - age, 40), raised to 15 when below 15",
         [] {
             MyGlobals.KVT_POP_NonPOS = "POS";
             MyGlobals.CurrentAge = "?";
         },
         click("KVTPPT_10Pay_MC"), "PT_Max", "0"},
        {"PopUpKVTIncome2PPT_mc_423", "max(10, 65 - age), raised to N + 1 if it is N or less",
         [] { MyGlobals.CurrentAge = "?"; }, click("KVTPPT_12Pay_MC"), "PolicyTerm", "NaN"},
    };
    for (const auto& each : cases) {
        BlankHost host;
        each.given();
        host.place(each.panel);
        each.input(host);
        EXPECT_EQ(fieldNamed(each.field).get().text(), each.expected) << each.panel << ": " << each.rule;
    }
}

}  // namespace
}  // namespace kavozel
