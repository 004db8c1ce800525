#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

// The policy term that a single premium or a limited paying term buys.
int rapidProtectTerm(int payingTerm);

Slider SliderInsuredAgeRapt_mc_449();
Choice PopUpPremPayOpt_Rapt_MC_453();
Choice PopUpRapt_LP_PPT_mc_455();
Slider RaptSliderPPT_MC_454();
Choice PopUpPackgeSA_Rapt_MC_450();
Choice PopUpPackgeSA_Rapt_KDL_MC_451();
Choice PopUpPackgeSA_Rapt_Reco_MC_592();
Choice PopUpPackgeSA_Rapt_KDL_Reco_MC_593();
Info Rapt_KeyFeaturesPop_MC_448();
Info Rapt_DisclaimerPop_MC_457();

}  // namespace kavozel
