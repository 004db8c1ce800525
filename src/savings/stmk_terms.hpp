/*
 * Declares functions that each take nothing and return a Choice by value, so each caller owns the
 * pop-up description it receives.
 */
#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

Choice STMK_PopUp_PPT_PT_Endo_Pemba_mc_1173();
Choice STMK_PopUp_PPT_PT_Endo_RP_mc_1174();
Choice STMK_PopUp_PPT_PT_RegIncome_mc_1166();
Choice STMK_PopUp_PPT_PT_RegInc_Agency_mc_1167();
Choice STMK_PopUp_PPT_PT_RegIncPemba_mc_1169();
Choice STMK_PopUp_PPT_PT_mc_1153();
Choice STMK_PopUp_PPT_PT_Opt2_mc_1155();
Choice STMK_PopUp_PPT_PT_Opt3_mc_1168();
Choice STMK_PopUpHorizonOpt2_mc_1154();

}  // namespace kavozel
