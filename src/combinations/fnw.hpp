#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The rules of the Fenwick combination, which the Ellery combination shares in part.
namespace kavozel::fnw {
inline constexpr int youngest = 3;
inline constexpr int oldest = 50;
inline constexpr int youngestProposer = 18;
inline constexpr int oldestProposer = 58;
inline constexpr int leastBudget = 50000;
}  // namespace kavozel::fnw

namespace kavozel {

Choice FNW_PopUpRider_mc_956();
Slider SliderRQS_Age_mc_954();
Slider SliderFNWProposerAge_mc_957();
Stepper SliderRQS_AnnualBudget_mc_955();
Info RQS_KeyFeaturesPop_MC_952();
Info Combo_SavingsDiscPop_MC_960();

}  // namespace kavozel
