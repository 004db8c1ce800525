/*
 * Declares the widgets of the plan with a choice of cash bonus, among them the two term sliders
 * that work as a pair.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderPLMProposerAge_mc_830();
Slider SliderPPTPLM_mc_824();
Slider SliderPTPLM_mc_825();
Choice PLM_PopUpOptions_mc_827();
Choice PopUpRiderPLM_MC_829();
Stepper Stepper_PLMRiderSumAssured02_MC_823();
Info PLM_DisclaimerPop_MC_833();
Info PLM_KeyFeaturesPop_MC_151();
Info PLM_TermsPop_MC_834();

}  // namespace kavozel
