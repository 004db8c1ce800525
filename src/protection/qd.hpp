/*
 * Declares the panels of the plan with rider packages and the two package texts, which the rider
 * popup offers and which code comparing RiderWhich has to use unchanged.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/dialog.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

// What RiderWhich holds for the two rider packages.
inline constexpr const char* accidentPackage = "Rider Package 1";
inline constexpr const char* fullPackage = "Rider Package 2";

Slider SliderInsuredAgeQelvik_mc_459();
Choice PopUpQD_PPT_mc_464();
Choice PopUpQD_PT_mc_465();
Choice Qelvin_PopUpRider_mc_466();
Info QD_KeyFeaturesPop_MC_458();
Info QD_KnowMorePop_MC_461();
Info QelvinTermsPop_MC_497();
Info QelvinIII_DisclaimerPop_MC_495();
Dialog QDII_LifeCoverSA_mc_473();

}  // namespace kavozel
