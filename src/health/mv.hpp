/*
 * Declares the builders of the family health plan's widgets; the payment choice should be made
 * before the term slider is used, since it sets that slider's range, and the ages are stored in
 * the record that the dialog of members' covers also reads.
 */
#pragma once

#include "health/mv_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

// The family health plan: its terms, its members' ages and its information.
namespace kavozel {

Choice PopUpPremPayOpt_MV_MC_538();
Slider MVHealth_SliderPPT_LP_MC_537();
Slider MVHealth_Slider_ATPD_SAMulti_MC_539();
Choice PopUp_MV_OPD_Option_mc_540();

Slider SliderProposerAge_Medova_mc_520();
Slider SliderSpouseAge_mc_521();
Slider SliderChild1Age_mc_522();
Slider SliderChild2Age_mc_523();
Slider SliderChild3Age_mc_524();

Info MV_KeyFeaturesPop_MC_513();
Info MV_DisclaimerPop_MC_581();
Info ToolTip_MV_Diagnostic_mc_548();
Info ToolTip_MV_Overseas_mc_546();
Info ToolTip_MV_RB_Hospi_mc_544();
Info ToolTip_MV_RB_Surgi_mc_545();
Info ToolTip_MV_SurvivalPer_mc_547();

}  // namespace kavozel
