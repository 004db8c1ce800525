/*
 * Declares the widgets of the plan with endowment, regular and life incomes, and gives short names
 * to the texts by which a chosen option is recorded.
 */
#pragma once

#include "savings/stmk_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

// What STMK_Option holds.
inline constexpr const char* stmkEndowment = stmk::endowment.text;
// These point at the texts in the rules, so a comparison with STMK_Option and a lookup through
// planOptionOf rest on the same wording.
inline constexpr const char* stmkRegularIncome = stmk::regularIncome.text;
inline constexpr const char* stmkSingleLifeIncome = stmk::singleLifeIncome.text;
inline constexpr const char* stmkJointLifeIncome = stmk::jointLifeIncome.text;

Choice PopUpSTMK_Option_MC_1151();
Choice PopUpSTMK_OptionWithRI_MC_1162();
Choice PopUpSTMK_Option2A_MC_1163();
Choice PopUpSTMK_Option2b_MC_1164();
Choice PopUpPremPayOpt_STMK_Endo_MC_1171();
Slider SliderPPT_STMK_Endo_MC_1172();
Slider STMK_SliderProposerAge_mc_1159();
Stepper STMK_Goal_Stepper_2_MC_1165();
Stepper STMK_Stepper_MthInc_MC_1150();
Stepper STMK_TermRiderSumAssured2_MC_1156();
Info STMK_DisclaimerPop_MC_1160();
Info STMK_DisclaimerPop_POS_MC_1175();
Info STMK_TermsPop_MC_1161();

}  // namespace kavozel
