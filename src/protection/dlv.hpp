/*
 * Declares the widget builders of the DLV term plan, each returning a description by value; the
 * two paying-term choices work on one stored value.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpDLV_PPT_mc_368();
Choice PopUpDLV_PPT2_mc_369();
Slider DLVSliderPPT_MC_370();
Slider DLVSliderPolicyTerm_MC_364();
Stepper Stepper_DLVSumAssured_MC_367();
Stepper Stepper_DlvRiderSumAssured_MC_365();
Choice DLV_PopUpRider_mc_366();
Info DLV_KeyFeaturesPop_MC_360();
Info DLV_DisclaimerPop_MC_372();
Info DLV_FaqPop_MC_361();

}  // namespace kavozel
