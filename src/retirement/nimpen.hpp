#pragma once

#include "retirement/families.hpp"

namespace kavozel {

Choice PopUpNimPenCoverage_MC_1109();
Slider SliderNimPen_Age_mc_1107();
Slider SliderNimPen_2ndAge_mc_1108();
Info NimPen_KeyFeaturesPop_MC_1106();
Info NimPen_DisclaimerPop_MC_1112();

}  // namespace kavozel
