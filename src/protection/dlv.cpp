/*
 * Builds the widget descriptions for a term plan with several ways to pay. Helpers in the unnamed
 * namespace describe each way as a TermOption, and the two paying-term pop-ups gather these into
 * sets bound to the same MyGlobals.DLV_PPT. The public functions hand on their own names through
 * __func__, so renaming one changes the name its widget is built with.
 */
#include "protection/dlv.hpp"

#include "protection/dlv_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "protection/term_rider_pick.hpp"
#include "record/my_globals.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace dlv;

// Every option takes its longest policy term from here, so coverEndAge applies to all of them,
// while the cap depends on how the premiums are paid.
Quantity longest(int cap) { return yearsTo(coverEndAge, cap); }

// The values go in by position: button, handler, text, paying term, shortest policy term, longest
// policy term.
TermOption pay(const char* button, const char* handler, const LevelTerm& term, int cap) {
    return {button, handler, term.text, term.term, term.policyTerm, longest(cap)};
}

TermOption pay5() { return pay("DLVPPT_5Pay_MC", "Pay5Click", fiveYearPay, longestFivePayTerm); }
TermOption pay10() { return pay("DLVPPT_10Pay_MC", "Pay10Click", tenYearPay, longestTenOrTwelvePayTerm); }
TermOption pay12() { return pay("DLVPPT_12Pay_MC", "Pay12Click", twelveYearPay, longestTenOrTwelvePayTerm); }
TermOption regular() {
    return {"DLVPPT_Reg_MC", "RegPayClick", "Regular Pay", 10, 10, longest(longestRegularOrSingleTerm)};
}

TermOption payTill60() {
    // A lambda, so that PPT2 is read when the limit is needed and not when the option is built. If
    // PPT2 is 20 the shortest term is 21; if it is 10, the floor of 15 applies instead of 11.
    const auto shortest = [] { return larger(MyGlobals.PPT2 + 1, shortestTermPayingUntilAge); };
    TermOption option{"DLVPPT_TA60Pay_MC",
                      "TA60PayClick",
                      "Pay till Age 60",
                      yearsTo(payUntilAge, longestPayingUntilAge),
                      shortest,
                      longest(longestTenOrTwelvePayTerm)};
    option.extra = [](HostScreen& host) { host.show("Rider_MC"); };
    return option;
}

TermOption single() {
    return resettingRider(
        {"DLVPPT_Single_MC", "SingPayClick", "Single Pay", 1, 10, longest(longestRegularOrSingleTerm)});
}

}  // namespace

Choice PopUpDLV_PPT_mc_368() {
    return boundingSet(__func__, "DLV", MyGlobals.DLV_PPT)
        .offering({pay5(), pay10(), pay12(), payTill60(), regular(), single()});
}

// Offers the same options without regular() and with marks off, but on the same stored paying term
// as PopUpDLV_PPT_mc_368.
Choice PopUpDLV_PPT2_mc_369() {
    TermOptionSet set = boundingSet(__func__, "DLV", MyGlobals.DLV_PPT);
    set.marks = false;
    return set.offering({pay5(), pay10(), pay12(), payTill60(), single()});
}

Slider DLVSliderPPT_MC_370() {
    // The cover has to outlast the chosen paying term by a year: a drag to 12 makes the shortest
    // policy term 13.
    return payingTermSlider(__func__,
                            [](HostScreen& host, Drag drag) { setShortestPolicyTerm(host, drag.value + 1); });
}

Slider DLVSliderPolicyTerm_MC_364() {
    return riderTermSlider(__func__, "SliderDLVPolicyTerm_mc", MyGlobals.DLV_PolicyTermThumbX,
                           MyGlobals.DLV_Rider_PremMax_Calculated);
}

Stepper Stepper_DLVSumAssured_MC_367() {
    return afterAddAndBeforeSubtract(Operation::DLVdeSelectADDL, sumAssuredStepper(__func__));
}

Stepper Stepper_DlvRiderSumAssured_MC_365() {
    return addlSumStepper(__func__, "Rider_SumAssured_txt", MyGlobals.DLV_Rider_SAMax);
}

Choice DLV_PopUpRider_mc_366() {
    return termRiderPick(__func__,
                         {Operation::Cal_DLV_RSA, Operation::DLVselectADDL, Operation::DLVChk_ADDL_Age});
}

Info DLV_KeyFeaturesPop_MC_360() { return {__func__, "DLV_KeyClose_MC"}; }

Info DLV_DisclaimerPop_MC_372() {
    return {__func__, "DLV_DiscClose_MC", numberedPages("Tovra_Disc", "Disc", 3), "DLVS_DisclaimerPop_MC"};
}

Info DLV_FaqPop_MC_361() { return {__func__, "DLV_FaqClose_MC", numberedPages("Tovra_Faq", "Faq", 5)}; }

}  // namespace kavozel
