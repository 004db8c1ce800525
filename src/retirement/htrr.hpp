/*
 * Declares the functions that build the Halbrook plan's panels, each returned by value, and brings
 * in the plan's rules. Their names double as panel names.
 */
#pragma once

#include "retirement/htrr_rules.hpp"

namespace kavozel {

Choice PopUpHTRRCoverage_MC_1129();
Choice PopUpHTRR_Option_MC_1126();
Choice PopUpPlanOpt_HTRR_MC_1133();
Choice PopUpPremPayOpt_1_2_HTRR_MC_1135();
Choice PopUpPremPayOpt_3_HTRR_MC_1139();
Slider SliderPPT_HTRR_MC_1136();
Slider SliderIncomeStart_HTRR_MC_1137();
Slider SliderIncomeTerm_HTRR_MC_1138();
Slider SliderHTRR_Age_mc_1127();
Slider SliderHTRR_2ndAge_mc_1128();
Stepper SliderHTRR_AP_mc_1140();
Info HTRR_DisclaimerPop_MC_1143();
Info HTRR_KeyFeaturesPop_MC_1125();

}  // namespace kavozel
