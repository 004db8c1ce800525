/*
 * Declares the critical-care plan's widgets, which are returned by value, so a page that asks for
 * one gets its own and shares no state through it.
 */
#pragma once

#include "health/wqs_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpPolicyOpt_WQS_MC_788();
Slider WQSSliderPPT_MC_790();
Slider SliderInsuredAgeWQS_mc_787();
Stepper Stepper_WQS_Cardiac_SA_MC_789();
Stepper Stepper_WQS_Cancer_SA_MC_791();
Stepper Stepper_WQS_CriticalIll_SA_MC_792();
Info WQS_KeyFeaturesPop_MC_786();
Info WQSPOS_DisclaimerPop_MC_793();

}  // namespace kavozel
