/*
 * Builds the widget descriptions for the term plan with or without its premiums back. Choosing a
 * plan option and choosing a way to pay both lead to the one operation held in onChoice. Names are
 * handed on through __func__, so they follow the function names.
 */
#include "protection/dlvs.hpp"

#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

constexpr Operation onChoice = Operation::DLVS_PlanOption_Select;

}  // namespace

Choice PopUpDLVS_PlanOption_MC_384() {
    // The stored "Yes" must stay exactly as it is, because dlvs::returnsPremiums compares with
    // that text and takes anything else as a plan without return.
    Choice choice{.name = __func__,
                  .text = "PlanOption_txt",
                  .value = MyGlobals.DLVS_ROP_YN,
                  .options = {{"Option_01_MC", "Opt01Click", "Life Anchor (NROP)", "No",
                               "Life Anchor (NROP): plain cover"},
                              {"Option_02_MC", "Opt02Click", "Life Anchor (ROP)", "Yes",
                               "Life Anchor (ROP): with premiums back"}}};
    for (Option& option : choice.options) option.action = calls(onChoice);
    return choice;
}

Choice PopUpPremPayOpt_DLVS_MC_381() {
    return payOptionChoice(__func__, {onChoice, onChoice, onChoice}, MyGlobals.DLVS_PPT);
}

Slider DLVSSliderPolicyTerm_MC_379() {
    Slider slider = policyTermSlider(__func__);
    // Replaces any onMove that the slider came with, and writes the dragged value to MyGlobals.PT.
    slider.onMove = [](HostScreen&, Drag drag) { MyGlobals.PT = drag.value; };
    return slider;
}

Stepper Stepper_DLVSSumAssured_MC_380() { return sumAssuredStepper(__func__); }

Info DLVS_KeyFeaturesPop_MC_374() { return {__func__, "DLV_KeyClose_MC"}; }

}  // namespace kavozel
