/*
 * Declares the functions that build the Glenmoor annuity's panels, each returned by value, and
 * brings in the plan's rules. Their names double as panel names.
 */
#pragma once

#include "retirement/glm_rules.hpp"

namespace kavozel {

Choice PopUpGLMCoverage_MC_1094();
Choice PopUpGLMTypePlan_MC_1101();
Slider SliderGLM_Age_mc_1091();
Slider SliderGLM_2ndAge_mc_1092();
Slider SliderGLM_Deferment_mc_1097();
Info GLM_KeyFeaturesPop_MC_1072();
Info GLM_DisclaimerPop_MC_1105();
Info GLM_FaqPop_MC_1075();

// The other annuity plans use these too.
Choice PopUpAnnuityFrequency_MC_1103();
Stepper SliderFrequencyAnnuity_mc_1100();
Stepper SliderPurchasePrice_mc_1099();

}  // namespace kavozel
