/*
 * Pins down what a value that is not a number does to limits and comparisons. The first test calls
 * the bounding functions directly. The other two reach the same question through a panel or an
 * adviser page, and read one field that tells which way the rule went. Results are compared as
 * text throughout, because not-a-number does not equal itself and a numeric comparison would fail
 * even when the outcome is right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "headless/blank_host.hpp"
#include "headless/lookup.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

// smaller and larger pass not-a-number on from either side, while atLeast turns a value that is no
// number into its limit. They are therefore not interchangeable with each other, nor with
// std::fmin and std::fmax, which return the other operand.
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
        // Both sides become text first, so that "NaN" can match "NaN".
        EXPECT_EQ(plainText(bounded), plainText(each.expected))
            << each.name << "(" << each.value << ", " << each.limit << ")";
    }
}

// Each panel's rule, worked with a value that is not a number, and the field that shows which branch the rule
// took. An integer field stores not-a-number as 0; an age that is no number is a text that is none.
TEST(Bounds, EachPanelTakesTheBranchOfItsRule) {
    using Input = std::function<void(BlankHost&)>;
    // The ways to set a rule off. A slider is dragged by 100, and the empty one is for a panel
    // that applies its rule on being placed.
    const Input drag = [](BlankHost& host) { host.drag(100); };
    const Input opening = [](BlankHost&) {};
    // Keeps a copy of the pointer, which stays valid because the names passed in are string
    // literals.
    const auto click = [](const char* button) { return [button](BlankHost& host) { host.click(button); }; };
    // The first fund of the list, whose returns stand in the table's second row.
    const auto pickFund = [](std::vector<Value> returns) {
        // Copies the row, since the function returned here runs long after the argument is gone.
        return [returns](BlankHost& host) {
            // The empty first row puts the returns at index 1. In that row the name comes first,
            // then the 1-year, 3-year and 5-year returns. A dash in place of a return is text that
            // is no number.
            host.ILP_FundPer135_array = {{}, returns};
            host.click("QCE_MC");
        };
    };
    // How a rule is phrased decides the outcome. "10 or more, otherwise 10" fails its test on
    // not-a-number and falls to 10, while "36 if that is 36 or more" fails its test too but leaves
    // the not-a-number in place. The rule text itself is just for the failure message.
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
             // With no usable age, min(65 - age, 40) is not a number. It does not count as below
             // 15, so it is not raised, and the integer field PT_Max stores it as 0 instead of 15.
             MyGlobals.KVT_POP_NonPOS = "POS";
             MyGlobals.CurrentAge = "?";
         },
         click("KVTPPT_10Pay_MC"), "PT_Max", "0"},
        {"PopUpKVTIncome2PPT_mc_423", "max(10, 65 - age), raised to N + 1 if it is N or less",
         [] { MyGlobals.CurrentAge = "?"; }, click("KVTPPT_12Pay_MC"), "PolicyTerm", "NaN"},
        {"PopUpKVTIncome2PPT_mc_423", "pay till 60: max(16, min(60 - age, 40)) premiums",
         [] { MyGlobals.CurrentAge = "?"; }, click("KVTPPT_Til60Pay_MC"), "PPT2", "NaN"},
        {"PopUpKVTIncome2PPT_mc_423", "pay till 60: cover up to max(21, 100 - age)",
         [] { MyGlobals.CurrentAge = "?"; }, click("KVTPPT_Til60Pay_MC"), "PT_Max", "0"},
        {"EC_DLV_PPT_mc_1339", "pay till 60: min(45, 60 - age) premiums", [] { MyGlobals.CurrentAge = "?"; },
         click("DLVPPT_TA60Pay_MC"), "PPT2", "NaN"},
        {"PopUpDLV_PPT_mc_368", "pay till 60: a policy term of max(PPT2 + 1, 15)",
         [] { MyGlobals.CurrentAge = "?"; }, click("DLVPPT_TA60Pay_MC"), "PolicyTerm", "NaN"},
        {"PopUpTovraAge50PPT_mc_308", "pay till 60: a policy term of max(QN_PPT2 + 1, 15)",
         [] { MyGlobals.CurrentAge = "?"; }, click("TovraPPT_TA60Pay_MC"), "QN_PolicyTerm", "NaN"},
        {"PopUpTovraAge50PPT_mc_308", "regular pay: cover up to min(85 - age, 67)",
         [] { MyGlobals.CurrentAge = "?"; }, click("TovraPPT_Reg_MC"), "PT_Max", "0"},
        {"PopUpHMW_PPT_mc_596", "limited pay: cover up to min(70 - age, 40)",
         [] {
             MyGlobals.PlanOption = "Limited Pay";
             MyGlobals.CurrentAge = "?";
         },
         click("KVTPPT_5Pay_MC"), "PT_Max", "0"},
        {"PopUp_FundList_mc_501", "the largest of the three returns, with no 1-year return", [] {},
         pickFund({"Fund Cedar", "–", 12.1, 10.8}), "Fund_RateMax", "NaN"},
        {"PopUp_FundList_mc_501", "the largest of the three returns, with no 3-year return", [] {},
         pickFund({"Fund Cedar", 11.4, "–", 10.8}), "Fund_RateMax", "NaN"},
        {"PopUp_FundList_mc_501", "the largest of the three returns, with no 5-year return", [] {},
         pickFund({"Fund Cedar", 11.4, 12.1, "–"}), "Fund_RateMax", "NaN"},
    };
    for (const auto& each : cases) {
        BlankHost host;
        // The record is prepared after the host is built and before the panel is placed, because a
        // panel may apply its rule while opening.
        each.given();
        host.place(each.panel);
        each.input(host);
        EXPECT_EQ(fieldNamed(each.field).get().text(), each.expected) << each.panel << ": " << each.rule;
    }
}

// Each page's rule, worked after a field of the record is cleared to not-a-number, as drive's set of null
// clears it, and the field that shows which branch the rule took.
TEST(Bounds, EachPageTakesTheBranchOfItsRule) {
    // A rider's sum that is not a number is not above 0, so the rider ends as "No". The capped
    // multiple has no such test at its end, so the not-a-number comes through the 5 crore limit.
    const struct {
        const char* page;
        const char* rule;
        const char* cleared;
        const char* field;
        const char* expected;
    } cases[] = {
        {"KVT", "a rider's sum, lowered to the largest that the plan allows, and taken if above 0",
         "TTI_LSAmt", "TTI_LumInc_Sel", "No"},
        {"MV", "the proposer's disability cover: the multiple times the premium, up to 5 crore",
         "ATPD_SA_Multi_Max", "ATPD_SA_Self", "NaN"},
    };
    for (const auto& each : cases) {
        Adviser adviser(each.page);
        // Storing the field is the one trigger: nothing else runs before the check, so the page
        // has to work its rule again in answer to the store.
        adviser.store(each.cleared, notANumber);
        EXPECT_EQ(fieldNamed(each.field).get().text(), each.expected) << each.page << ": " << each.rule;
    }
}

}  // namespace
}  // namespace kavozel
