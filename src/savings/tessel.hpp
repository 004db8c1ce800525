/*
 * Declares the plan's stepper and information panels, each returned by value without arguments.
 */
#pragma once

#include "widgets/info.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Stepper SliderTesselSumAssured_mc_863();
Info Tessel_DisclaimerPop_MC_868();
Info Tessel_KeyFeaturesPop_MC_856();
Info Tessel_TermsPop_MC_872();

}  // namespace kavozel
