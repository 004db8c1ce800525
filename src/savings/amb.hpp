#pragma once

#include "savings/amb_rules.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderInsuredAgeAMB_mc_603();
Choice PopUpPaymentTermOpt_mc_658();
Choice PopUpHorizonOpt2_mc_622();
Choice IncomeTerm_mc_627();
Choice GoalLove_PopUpHorizonOpt2_mc_659();
Stepper Stepper_TermRiderSumAssured2_MC_631();
Info AMB_KeyFeaturesPop_MC_140();

}  // namespace kavozel
