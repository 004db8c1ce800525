/*
 * Declares the popups, steppers and panels of the plan whose cover age, paying term and rider are
 * each chosen separately.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpOSK_CoverAge_mc_1314();
Choice PopUpOSK_PPT_mc_1315();
Choice PopUpOSK_Rider_mc_1313();
Stepper SliderOSK_Budget_mc_1311();
Stepper SliderOSK_SumAssured_mc_1307();
Info OSK_DisclaimerPop_MC_1318();
Info OSK_KeyFeaturesPop_MC_150();
Info OSK_TermsPop_MC_1319();

}  // namespace kavozel
