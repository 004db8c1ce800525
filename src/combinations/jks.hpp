#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"

namespace kavozel {

Choice PopUpJKS_PPT_6_10_MC_1248();
Info JKS_KeyFeaturesPop_MC_1246();
Info Combo_NotePop_JKS_MC_1250();
Info Combo_JKS_DisclaimerPop_MC_1249();

}  // namespace kavozel
