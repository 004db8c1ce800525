#pragma once

#include "savings/lqm_rules.hpp"
#include "savings/term_pair.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderInsuredAgeLQM_mc_671();
Slider SliderInsuredAgeLQM_POS_mc_776();
Slider SliderLQM_PPT_mc_756();
Slider SliderLQM_PT_mc_760();
Slider LQM_WQ_SliderHorizon_mc_690();
Choice LQM_PopUpHorizonOpt1_mc_694();
Choice LQM_PopUpHorizonOpt2_mc_696();
Choice LQM_Goal_PopUpHorizonOpt2_mc_755();
Choice PopUpLQM_IncomeStart_mc_758();
Stepper SliderLQM_AP_mc_757();
Stepper LQM_Goal_Stepper_2_MC_743();
Stepper LQM_Stepper_MthInc_MC_679();
Info LQM_KeyFeaturesPop_MC_145();
Info LQM_TermsPop_MC_734();
Info LQM_PreTermsPop_MC_765();
Info LQM_DisclaimerPop_MC_728();
Info POS_PreTermsPop_MC_785();
Info POS_DisclaimerPop_MC_783();

// The horizon of an income during the term: it starts two years after the paying term.
inline int lqmEarlyHorizon(TermPair pair) { return pair.paying + 2; }

// The fields that hold the years for which the income-start options stand.
std::vector<FieldRef> lqmIncomeStarts();

}  // namespace kavozel
