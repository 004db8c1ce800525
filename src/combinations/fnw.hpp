#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice FNW_PopUpRider_mc_956();
Slider SliderRQS_Age_mc_954();
Slider SliderFNWProposerAge_mc_957();
Stepper SliderRQS_AnnualBudget_mc_955();
Info RQS_KeyFeaturesPop_MC_952();
Info Combo_SavingsDiscPop_MC_960();

}  // namespace kavozel
