/*
 * Declares the functions that build the Halmoor pension's panels, each returned by value, and
 * brings in the plan's rules. Their names double as panel names.
 */
#pragma once

#include "retirement/htpen_rules.hpp"

namespace kavozel {

Choice PopUpHTPenCoverage_MC_1116();
Choice PopUpHTPenTypePlan_MC_1120();
Choice PopUpHTPenTypePlan34_MC_1121();
Choice PopUpPremPayOpt_HTPen_MC_1119();
Choice PopUpHTPen_Annuity_MC_1122();
Slider HTPenSliderPPT_MC_1118();
Slider SliderHTPen_Age_mc_1114();
Slider SliderHTPen_2ndAge_mc_1115();
Slider SliderHTPen_Deferment_mc_1117();
Info HTPen_DB_PopUp_mc_1123();
Info HTPen_DisclaimerPop_MC_1124();
Info HTPen_KeyFeaturesPop_MC_1113();

}  // namespace kavozel
