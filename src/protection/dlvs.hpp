/*
 * Declares the widget builders of the DLVS plan, each named as its widget and returning a
 * description by value.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpDLVS_PlanOption_MC_384();
Choice PopUpPremPayOpt_DLVS_MC_381();
Slider DLVSSliderPolicyTerm_MC_379();
Stepper Stepper_DLVSSumAssured_MC_380();
Info DLVS_KeyFeaturesPop_MC_374();

}  // namespace kavozel
