/*
 * Builds the widget descriptions for the BHQ and BHQP screens. Each function hands on its own name
 * through __func__, so renaming a function also changes the name its widget is built with. The
 * paying term, policy term, sum assured and premium controls are all tied to PopulateDBMultiple.
 */
#include "protection/bhq.hpp"

#include "protection/bhq_rules.hpp"
#include "protection/long_term_panels.hpp"
#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {

Choice PopUpBHQ_PPT_mc_504() {
    return longPlanPayingTerms(__func__, MyGlobals.BHQ_PlanOption, calls(Operation::PopulateDBMultiple));
}

Choice PopUpBHQ_PT_mc_505() { return longPolicyTerms(__func__, calls(Operation::PopulateDBMultiple)); }

Stepper Stepper_BHQSumAssured_MC_503() {
    return afterEachStep(Operation::PopulateDBMultiple, sumAssuredStepper(__func__));
}

Info BHQ_KeyFeaturesPop_MC_502() { return {__func__, "BHQ_KeyClose_MC"}; }

// The bounds are entry ages 18 and 55, taken from bhq_rules.hpp.
Slider SliderInsuredAgeBHQP_mc_509() { return entryAgeSlider(__func__, bhq::youngest, bhq::oldest); }

Stepper Stepper_BHQPPremium_MC_510() {
    // The floor of 5000000 is exactly 50 steps of 100000, so stepping down through multiples of
    // the step meets it without a remainder.
    return afterEachStep(
        Operation::PopulateDBMultiple,
        {.name = __func__, .text = "Premium_txt", .step = 100000, .floor = bhq::leastPremium});
}

Dialog BHQP_LifeCoverSA_mc_511() {
    return lifeCoverPopup(__func__, "BHQP_LifeCoverSA_PopUp_mc", MyGlobals.SumAssured,
                          MyGlobals.TTI_SumAssured);
}

Info BHQP_KeyFeaturesPop_MC_508() { return {__func__, "BHQ_KeyClose_MC"}; }

}  // namespace kavozel
