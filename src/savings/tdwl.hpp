/*
 * Declares the plan's panel builders, which take no arguments and return filled-in values, so
 * callers need none of the limits behind them.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderInsuredAgeTDWL_mc_989();
Choice PopUpHorizonOpt5PayTDWL_mc_999();
Choice PopUpHorizonOptTDWL_mc_1000();
Stepper Premium_StepperTDWL_MC_1021();
Info TDWL_DisclaimerPop_MC_1009();
Info TDWL_KeyFeaturesPop_MC_147();
Info TDWL_TermsPop_MC_1014();

}  // namespace kavozel
