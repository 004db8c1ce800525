#pragma once

#include "widgets/info.hpp"

namespace kavozel {

Info ELR_KeyFeaturesPop_MC_1242();
Info Combo_ELR_DisclaimerPop_MC_1244();

}  // namespace kavozel
