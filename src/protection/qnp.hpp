/*
 * Declares the argument-free builders of the QNP plan's panels, each handing its description back
 * by value for the caller to keep.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpTovraPlusAge65PPT_mc_345();
Choice PopUpTovraPlusAge70PPT_mc_346();
Choice QNP_PopUpOptions_mc_344();
Slider TovraPlusSliderPolicyTerm_MC_347();
Stepper Stepper_TovraPlusSumAssured_MC_341();
Stepper Stepper_TovraPlusRiderSumAssured_MC_351();
Choice QNP_PopUpRider_mc_349();
Info QNP_KeyFeaturesPop_MC_338();
Info TovraPlus_DisclaimerPop_MC_353();
Info QNP_FaqPop_MC_339();

}  // namespace kavozel
