/*
 * Declares functions without parameters that each return one panel's description by value: a
 * choice, a slider, a stepper or an info popup.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpeXW_PPT_mc_390();
Slider eXWSliderPolicyTerm_MC_389();
Stepper Stepper_eXWSumAssured_MC_393();
Choice eXW_PopUpRider_mc_392();
Stepper Stepper_eXWRiderSumAssured_MC_391();
Info eXW_KeyFeaturesPop_MC_387();
Info eXW_DisclaimerPop_MC_394();
Info eXW_FaqPop_MC_388();

}  // namespace kavozel
