/*
 * Declares the panels of one term plan, each built afresh and returned by value.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/dialog.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

// These three offer the same table of options cut at different lengths: its first two rows, its
// first three, or all four.
Choice PopUpKVT_PlanOption_MC_406();
Choice PopUpKVT_PlanOption2_MC_405();
Choice PopUpKVT_PlanOption_VX_MC_404();
Choice PopUpPremPayOpt_KVT_MC_412();
Choice PopUpPremPayOpt_KVT_VX_MC_424();
Choice PopUpKVT_LoanType_MC_426();
Slider KVTSliderPPT_MC_413();
Stepper Stepper_KVTSumAssured_MC_411();

Choice PopUpIncomeAge_KVT_MC_420();
Slider KVTSliderIncomeRate_MC_421();
Stepper Stepper_KVTAnnIncome_MC_414();

Dialog KVT_LifeCover_Split_mc_267();
Dialog Diff_Premium_mc_439();

Info KVT_KeyFeaturesPop_MC_398();
Info KVT_DisclaimerPop_MC_442();
Info KVTZestaraProt_KeyFeaturesPop_MC_401();
Info KVTZestaraProt_DisclaimerPop_MC_444();
Info KVTPOS_KeyFeaturesPop_MC_399();
Info KVTPOS_DisclaimerPop_MC_445();

}  // namespace kavozel
