/*
 * Declares the controls of the whole-life income's pages: six choice pop-ups, three sliders and
 * two steppers, each made by a function that takes no arguments and returns its widget
 * description.
 */
#pragma once

#include "retirement/families.hpp"
#include "retirement/wli_rules.hpp"

namespace kavozel {

Choice PopUpSTMK_WLI_IncomeMode_MC_1194();
Choice PopUpSTMK_WLI_PPT_1_12_MC_1192();
Choice PopUpSTMK_WLI_PPT_1_5_6_10_MC_1190();
Choice PopUpSTMK_WLI_PPT_5_6_10_MC_1191();
Choice PopUpSTMK_WLI_PPT_Pemba_JL_MC_1193();
Choice PopUpSTMK_WLI_PPT_Pemba_SL_MC_1198();
Slider SliderSTMK_WLI_Age_mc_1185();
Slider SliderSTMK_WLI_2ndAge_mc_1184();
Slider SliderSTMK_WLI_Commut_Age_mc_1196();
Stepper SliderWLI_Annual_mc_1189();
Stepper SliderWLI_PayPr_mc_1188();

}  // namespace kavozel
