/*
 * Declares the widgets of the plan with a special bonus date, and the rates that its
 * tax-and-interest dialog opens with.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/dialog.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Choice PopUpPremPayOpt_QLN_MC_837();
Choice QLN_PopUpOptions_mc_841();
Choice QLN_PopUp_CashBonus_Type_mc_842();
Slider SliderPPTQLN_mc_838();
Slider SliderQLN_DD_mc_843();
Slider SliderQLN_MM_mc_844();
Stepper Stepper_QLN_Premium_MC_840();
Dialog Int_Tax_Amt_Change_mc_852();
Info QLN_DisclaimerPop_MC_846();
Info QLN_KeyFeaturesPop_MC_835();
Info QLN_TermsPop_MC_847();
Info QLN_PopUp_mc_50();

// What the tax-and-interest entry holds at first, in percent.
inline constexpr int openingTaxRate = 30;
// Whole numbers, as the dialog's setup takes an int; a typed rate may have decimals.
inline constexpr int openingInterestRate = 6;

}  // namespace kavozel
