#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice Halcyon_PopUpHorizon_Agency_mc_898();
Choice Halcyon_PopUpHorizon_KDL_mc_900();
Choice Halcyon_PopUpHorizon_mc_901();
Choice Halcyon_PopUpHorizonOpt1_mc_881();
Choice Halcyon_PopUpHorizonOpt2_mc_882();
Choice Halcyon_PopUpHorizonOpt4_mc_883();
Choice Halcyon_PopUpHorizonOpt5_mc_880();
Choice Halcyon_PopUpHorizonOptKDL_mc_878();
Choice Halcyon_Goal_PopUpHorizonOpt2_mc_899();
Slider SliderInsuredAgeHalcyonGur_mc_875();
Stepper Halcyon_Goal_Stepper_2_MC_896();
Stepper Halcyon_Stepper_MthInc_MC_877();
Info Halcyon_DisclaimerPop_MC_892();
Info Halcyon_KeyFeaturesPop_MC_143();
Info Halcyon_TermsPop_MC_894();

}  // namespace kavozel
