/*
 * Declares the builders of one plan's panels: each takes no argument and returns a slider,
 * stepper, choice or info pop-up by value, so the caller owns the description it gets.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderInsuredAgeQN_QN_mc_297();
Choice QN_PopUpOptions_mc_303();
Choice QN_PopUpOptions2_mc_305();
Choice PopUpTovraAge50PPT_mc_308();
Choice PopUpTovraAge65PPT_mc_309();
Choice PopUpTovraAge70PPT_mc_310();
Choice PopUpTovra51012PPT_mc_311();
Slider TovraSliderPolicyTerm_MC_313();
Stepper Stepper_TovraSumAssured01_MC_299();
Stepper Stepper_TovraRiderSumAssured02_MC_319();
Choice QN_PopUpRider_mc_316();
Info QN_KeyFeaturesPop_MC_288();
Info Tovra_DisclaimerPop_MC_333();
Info QN_FaqPop_MC_289();

}  // namespace kavozel
