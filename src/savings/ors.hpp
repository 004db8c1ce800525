/*
 * Declares the widgets of the plan sold in fixed term pairs: age sliders, a premium stepper, and a
 * horizon popup and a term popup for each list of pairs.
 */
#pragma once

#include "savings/term_pair.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Slider SliderInsuredAgeORS_mc_795();
Slider ORS_SliderProposerAge_mc_801();
Stepper SliderAnnualiserORS_mc_813();
Choice PopUpHorizonORS2_mc_798();
Choice PopUpHorizonORS3_mc_799();
Choice PopUpHorizonORS_mc_800();
Choice PopUpPolicyTermORS2_mc_817();
Choice PopUpPolicyTermORS3_mc_818();
Choice PopUpPolicyTermORS_mc_819();
Choice PopUpRiderTermORS_MC_814();
Info ORS_DisclaimerPop_MC_808();
Info ORS_KeyFeaturesPop_MC_142();
Info ORS_TermsPop_MC_810();

// The term sets write their year here; the horizon sets write theirs to horizonYearField.
inline constexpr const char* orsTermYearField = "PolicyTerm_ICON_MC.PolicyTermYear_txt";

// A pair as the horizon sets show it: "6 Years, PPT 5, PT 15".
std::string orsHorizonText(TermPair terms);

}  // namespace kavozel
