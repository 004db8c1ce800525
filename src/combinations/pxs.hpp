#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

Slider SliderCombo_Age_mc_947();
Choice PXS_PlanOpt_PopUp_MC_948();
Info PXS_KeyFeaturesPop_MC_946();
Info ComboPXS_ConditionPop_MC_951();
Info ComboPXS_DisclaimerPop_MC_950();

}  // namespace kavozel
