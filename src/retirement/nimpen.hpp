#pragma once

#include "retirement/families.hpp"

// The Nimbe annuity's rule: the ages of both lives.
namespace kavozel::nimpen {
inline constexpr int youngest = 40;
inline constexpr int oldest = 80;
}  // namespace kavozel::nimpen

namespace kavozel {

Choice PopUpNimPenCoverage_MC_1109();
Slider SliderNimPen_Age_mc_1107();
Slider SliderNimPen_2ndAge_mc_1108();
Info NimPen_KeyFeaturesPop_MC_1106();
Info NimPen_DisclaimerPop_MC_1112();

}  // namespace kavozel
