#pragma once

#include "savings/htp_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpPlanOpt_HTP_MC_1206();
Choice PopUpPremPayOpt_HTP_MC_1211();
Choice PopUpPremPayOpt_NoSP_HTP_MC_1212();
Choice PopUpIncomeMode_MC_1205();
Choice PopUp_SL_JL_MC_1202();
Slider SliderHTP1_Age_mc_1200();
Slider SliderHTP2_Age_mc_1201();
Slider SliderHTP_PPT1_mc_1207();
Slider SliderHTP_PPT2_mc_1210();
Slider SliderHTP_PT_mc_1208();
Slider SliderHTP_IncomeTerm_mc_1209();
Slider SliderHTP_Commut2_Mth_mc_1221();
Slider SliderHTP_Commut_Year_mc_1220();
Stepper SliderHTP_AP_mc_1204();
Info HTP_KeyFeaturesPop_MC_1199();
Info HTP_TermsPop_MC_1217();
Info HTP_DisclaimerPop_MC_1216();

}  // namespace kavozel
