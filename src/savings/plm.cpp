/*
 * Builds the widgets of a plan with a choice of cash bonus. The two term sliders are tied
 * together: moving the paying term restarts the policy term at the value of shortestPolicyTerm,
 * which is also the lower end of the policy slider's range.
 */
#include "savings/plm.hpp"

#include "record/my_globals.hpp"
#include "savings/plm_rules.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/channels.hpp"
#include "widgets/rider_pick.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// Through the agency, paying terms up to and including 7 need a policy of 20 years, while 8 needs
// only 8 + 5 = 13. Through another channel 7 gives 12.
double shortestPolicyTerm() {
    return MyGlobals.ChannelName == agency.stored && MyGlobals.PPT <= plm::agencyShortPayingTerm
               ? plm::agencyShortestPolicyTerm
               : MyGlobals.PPT + plm::yearsAfterPremiums;
}

// The action keeps the pointer, not the text, so when must outlive the option, as the literals
// below do.
Option bonusOption(const std::string& stem, const char* shown, const char* when) {
    return optionNamed(stem, shown, [when](HostScreen&) { MyGlobals.CashBonus = when; });
}

}  // namespace

Slider SliderPLMProposerAge_mc_830() {
    return proposerAgeSlider(__func__, between(plm::youngestProposer, plm::oldestProposer));
}

// The drag itself is ignored: shortestPolicyTerm reads MyGlobals.PPT, the field bound to this
// slider.
Slider SliderPPTPLM_mc_824() {
    return {.name = __func__,
            .range = between(MyGlobals.PPT_Min, plm::longestPayingTerm),
            .text = "PPT_txt",
            .value = MyGlobals.PPT,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = [](HostScreen& host, Drag) { restartPolicyTerm(host, shortestPolicyTerm()); }};
}

Slider SliderPTPLM_mc_825() {
    Slider slider = policyTermSlider(__func__, "SliderPolicyTerm_mc");
    // The function is passed, not its result, so that the bound can follow a later change of
    // channel or paying term.
    slider.range = between(shortestPolicyTerm, MyGlobals.PT_Max);
    return slider;
}

Choice PLM_PopUpOptions_mc_827() {
    return {.name = __func__,
            .marks = true,
            .text = "WhichOption_txt",
            .value = MyGlobals.PLM_WhichOption,
            .options = {bonusOption("Option1", "Cash Bonus (on Birthday)", "on Birthday"),
                        bonusOption("Option2", "Cash Bonus (on Policy Anniversary)", "on Policy Anniversary"),
                        bonusOption("Option3", "Accumulated Cash Bonus", "Accumulated")}};
}

Choice PopUpRiderPLM_MC_829() {
    const RiderPickPopup pick{.name = __func__};
    Option atAnyAge = pick.addl();
    // Without its refusal, addl stays open where the stock option could turn it down.
    atAnyAge.refusal = {};
    return pick.offering({pick.wopp(clears({"errorMsg_txt"})), atAnyAge,
                          pick.none(clears({"errorMsg_txt", "ADDL_70yrMax_txt"}))});
}

Stepper Stepper_PLMRiderSumAssured02_MC_823() {
    return {.name = __func__,
            .text = "Rider_SumAssured_txt",
            .step = 10000,
            .floor = 50000,
            .ceiling = MyGlobals.PLM_Rider_SAMax};
}

Info PLM_DisclaimerPop_MC_833() {
    return {__func__, "PLM_DiscClose_MC", numberedPages("ORS_Disc", "Disc", 4)};
}

Info PLM_KeyFeaturesPop_MC_151() { return {__func__, "PLM_KeyClose_MC"}; }

Info PLM_TermsPop_MC_834() { return {__func__, "PLM_TermsClose_MC"}; }

}  // namespace kavozel
