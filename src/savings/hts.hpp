#pragma once

#include <array>

#include "savings/hts_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

Choice PopUpHTS_PlanVarient_mc_1227();
Choice PopUpHTS_PT_mc_1229();
Choice PopUpHTS_IncomeStart_mc_1230();
Choice PopUpHTS_IncomeStartV2_mc_1226();
Slider SliderHTS_Age_mc_1224();
Slider SliderHTS_PPT_V1_mc_1228();
Slider SliderHTS_PPT_V2_mc_1235();
Slider SliderHTS_PPT_V3_mc_1237();
Slider SliderHTS_PT_V2_V3_mc_1236();
Slider SliderHTS_DD_mc_1232();
Slider SliderHTS_MM_mc_1233();
Info HTS_KeyFeaturesPop_MC_1223();
Info HTS_TermsPop_MC_1241();
Info HTS_DisclaimerPop_MC_1240();
Info HTS_ROP_ToolTip_mc_1234();
// The fields that hold the years for which the second to the seventh income start stand.
std::array<Real*, 6> htsIncomeStarts();

}  // namespace kavozel
