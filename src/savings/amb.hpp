#pragma once

#include "savings/term_pair.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

inline constexpr TermPair ambShortPair{5, 12};
inline constexpr TermPair ambLongPair{12, 15};

Slider SliderInsuredAgeAMB_mc_603();
Choice PopUpPaymentTermOpt_mc_658();
Choice PopUpHorizonOpt2_mc_622();
Choice IncomeTerm_mc_627();
Choice GoalLove_PopUpHorizonOpt2_mc_659();
Stepper Stepper_TermRiderSumAssured2_MC_631();
Info AMB_KeyFeaturesPop_MC_140();

}  // namespace kavozel
