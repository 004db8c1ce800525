#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

// The plan ends by age 70, and some channels sell it for no more than 20 years.
double longestHmwTerm();

Slider SliderInsuredAgeHMW_mc_595();
Choice PopUpPremPayOpt_HMW_MC_597();
Choice PopUpHMW_PPT_mc_596();
Slider HMWSlider_RP_PPT_MC_598();
Info HMW_KeyFeaturesPop_MC_594();
Info HMWDisclaimerPop_MC_599();

}  // namespace kavozel
