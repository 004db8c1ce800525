#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The screen that the WVS and TRN solutions share.
namespace kavozel {

Choice CLQM_Legacy_PopUp_MC_928();
Choice CLQM_Pay_PopUp_MC_925();
Choice CLQM_Return_PopUp_MC_927();
Slider SliderComboWVSTRN_Age_mc_922();
Stepper SliderAnnualBudget_mc_923();
Info CLQM_KeyFeaturesPop_MC_920();
Info TRN_KeyFeaturesPop_MC_921();
Info Combo_ConditionPop_MC_944();
Info Combo_DisclaimerPop_MC_937();

}  // namespace kavozel
