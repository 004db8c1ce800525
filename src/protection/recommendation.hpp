/*
 * Declares the builders of the pop-up, slider and stepper for the recommended cover.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpRecoPPT_mc_584();
Slider RecoSliderPolicyTerm_MC_591();
Stepper Stepper_RecoSumAssured_MC_585();

}  // namespace kavozel
