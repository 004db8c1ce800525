#pragma once

#include "unit_linked/plan_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The four plans come in two pairs, which share their panels: CV with BT, and CL with BD.
namespace kavozel {

Choice PopUpPremPayOpt_CV_BT_MC_969();
Choice PopUp_CV_BT_PPT_SP_LP_mc_970();
Choice PopUp_CV_BT_PPT_RP_mc_971();
Slider CV_BT_SliderPolicyTerm_MC_972();
Slider SliderInsuredAgeCV_mc_968();
Slider DB_Multiple_MC_973();
Stepper Stepper_CV_Premium_MC_975();
Stepper Stepper_CV_SumAssured_MC_976();
Info CV_KeyFeaturesPop_MC_967();
Info BT_KeyFeaturesPop_MC_982();

Choice PopUpPremPayOpt_CL_BD_MC_979();
Choice PopUp_CL_PPT_SP_LP_mc_980();
Choice PopUp_BD_PPT_SP_LP_mc_985();
Info CL_KeyFeaturesPop_MC_978();
Info BD_KeyFeaturesPop_MC_984();
Info DisclaimerPop_CL_MC_981();

}  // namespace kavozel
