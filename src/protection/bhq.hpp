/*
 * Declares the builders of the BHQ and BHQP widgets; each returns its description by value, and
 * its name doubles as the widget's name.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/dialog.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpBHQ_PPT_mc_504();
Choice PopUpBHQ_PT_mc_505();
Stepper Stepper_BHQSumAssured_MC_503();
Info BHQ_KeyFeaturesPop_MC_502();
Slider SliderInsuredAgeBHQP_mc_509();
Stepper Stepper_BHQPPremium_MC_510();
Dialog BHQP_LifeCoverSA_mc_511();
Info BHQP_KeyFeaturesPop_MC_508();

}  // namespace kavozel
