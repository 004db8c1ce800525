/*
 * Builds the family health plan's choice of payment, its term, multiple and age sliders, its
 * out-patient options and its information panels. Choosing how to pay sets the bounds MinPPT and
 * MaxPPT, which the term slider uses as its range, and starts the terms at their shortest. Moving
 * that slider then stores both the paying term and the policy term that follows from it. The
 * proposer's age feeds back into this, since the longest paying term is worked out from
 * CurrentAge.
 */
#include "health/mv.hpp"

#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

void setPolicyTerm(HostScreen& host, double term) {
    setShortestPolicyTerm(host, term);
    MyGlobals.PT = term;
}

Option pay(const mv::PayOption& option) {
    // Holds a reference to the option, so the argument must outlive the returned widget; a
    // temporary would be left dangling.
    const auto action = [&option](HostScreen& host) {
        MyGlobals.MinPPT = MyGlobals.PPT2 = option.shortestTerm;
        // Each year of age takes one year off the longest term, as do the option's free years.
        // CurrentAge is read when the option is chosen.
        MyGlobals.MaxPPT = mv::lastCoverAge - MyGlobals.CurrentAge - option.freeYears;
        host.write("PPT_txt", option.shortestTerm);
        setPolicyTerm(host, mv::shortestPolicyTerm);
    };
    const std::string kind(option.kind);
    return optionNamed(kind, kind + " Pay", action);
}

void setTerms(HostScreen& host, Drag drag) {
    const bool limited = MyGlobals.MV_PlanOption == limitedPay;
    // With neither payment option chosen, the move stores nothing.
    if (!limited && MyGlobals.MV_PlanOption != regularPay) return;
    // Regular pay has no terms between 5 and 10: a drag to 7 counts as 5, while 10 stays 10.
    // Limited pay keeps 7 as it is.
    const double term = !limited && drag.value >= 5 && drag.value < 10 ? 5 : drag.value;
    host.write("PPT_txt", term);
    MyGlobals.PPT2 = term;
    // Keeps the dragged position, even where the term itself was brought down to 5.
    MyGlobals.PPTThumbX = drag.x;
    // The policy runs one year longer than a limited paying term and exactly as long as a regular
    // one. If the paying term is below shortestPolicyTerm, that shortest term is used instead.
    setPolicyTerm(host, term >= mv::shortestPolicyTerm ? term + (limited ? 1 : 0) : mv::shortestPolicyTerm);
}

Slider childAge(std::string name, std::string text, Value& age) {
    return {
        .name = std::move(name), .range = between(0, mv::oldestChild), .text = std::move(text), .value = age};
}

Info tooltip(std::string name, std::string hides) {
    return {.name = std::move(name), .close = "Close_MC", .hides = std::move(hides)};
}

}  // namespace

Choice PopUpPremPayOpt_MV_MC_538() {
    return {.name = __func__,
            .text = "PremPayOpt_txt",
            .value = MyGlobals.MV_PlanOption,
            .before = calls(Operation::reset_MV_PPT_PT),
            .options = {pay(mv::payOptions[0]), pay(mv::payOptions[1])}};
}

Slider MVHealth_SliderPPT_LP_MC_537() {
    // No text or value is bound, because setTerms may store a term other than the one dragged to
    // and writes both itself.
    return {.name = __func__, .range = between(MyGlobals.MinPPT, MyGlobals.MaxPPT), .onMove = setTerms};
}

Slider MVHealth_Slider_ATPD_SAMulti_MC_539() {
    return {.name = __func__,
            .range = between(MyGlobals.ATPD_SA_Multi_Min, MyGlobals.ATPD_SA_Multi_Max),
            .text = "ATPD_SAMulti_txt",
            .value = MyGlobals.ATPD_SA_Multi};
}

Choice PopUp_MV_OPD_Option_mc_540() {
    Choice choice{.name = __func__, .text = "OPD_Option_txt", .value = MyGlobals.OPD_Option};
    for (const char* text : {"OPD Basic", "OPD Standard", "OPD Essential", "OPD Advance", "OPD Advance PLUS",
                             "OPD Comprehensive"}) {
        // Taken before the option is added, so it counts from 0: "OPD Basic" is number 0 on PlanA
        // and "OPD Comprehensive" number 5 on PlanF. A seventh text would need a seventh letter in
        // the string below.
        const int number = static_cast<int>(choice.options.size());
        const auto action = [number](HostScreen&) { MyGlobals.OPD_Option_Number = number; };
        choice.options.push_back(optionNamed(std::string("Plan") + "ABCDEF"[number], text, action));
    }
    return choice;
}

Slider SliderProposerAge_Medova_mc_520() {
    return {.name = __func__,
            .range = between(mv::youngestAdult, mv::oldestAdult),
            .text = "ProposerAge_txt",
            .value = MyGlobals.ProposerAge,
            .thumbX = MyGlobals.ProposerAgeThumbX,
            .onMove = [](HostScreen& host, Drag drag) {
                host.write("CurrentAge_txt", drag.value);
                // Kept equal to the proposer's age because the payment options compute MaxPPT from
                // CurrentAge.
                MyGlobals.CurrentAge = drag.value;
            }};
}

Slider SliderSpouseAge_mc_521() {
    return {.name = __func__,
            .range = between(mv::youngestAdult, mv::oldestAdult),
            .text = "SpouseAge_txt",
            .value = MyGlobals.SpouseAge};
}

// The children's ages start at 0, and relatives() points to these same fields for the disability
// cover.
Slider SliderChild1Age_mc_522() { return childAge(__func__, "Child1Age_txt", MyGlobals.Child1Age); }
Slider SliderChild2Age_mc_523() { return childAge(__func__, "Child2Age_txt", MyGlobals.Child2Age); }
Slider SliderChild3Age_mc_524() { return childAge(__func__, "Child3Age_txt", MyGlobals.Child3Age); }

Info MV_KeyFeaturesPop_MC_513() { return {__func__, "BHQ_KeyClose_MC"}; }

Info MV_DisclaimerPop_MC_581() {
    return {__func__, "DiscClose_MC", numberedPages("Disc", "Disc", 4), "DisclaimerPop_MC"};
}

Info ToolTip_MV_Diagnostic_mc_548() { return tooltip(__func__, "Diagnostic_TT_mc"); }
Info ToolTip_MV_Overseas_mc_546() { return tooltip(__func__, "Overseas_TT_mc"); }
Info ToolTip_MV_RB_Hospi_mc_544() { return tooltip(__func__, "RB_Hospi_TT_mc"); }
Info ToolTip_MV_RB_Surgi_mc_545() { return tooltip(__func__, "RB_Surgi_TT_mc"); }
Info ToolTip_MV_SurvivalPer_mc_547() { return tooltip(__func__, "SurvivalPeriod_TT_mc"); }

}  // namespace kavozel
