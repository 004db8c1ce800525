/*
 * Declares the rider page's sliders, steppers and info panels, along with the step sizes that the
 * steppers share.
 */
#pragma once

#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

// In rupees, counted from a floor of 0: four steps up from there make 200000.
inline constexpr int riderLumpSumStep = 50000;
// Used for a rider's own income and for partner income, except VXR's partner income, which moves
// by 50000.
inline constexpr int riderIncomeStep = 10000;

Slider RiderSliderProposerAge_mc_216();
Slider Rider_IncTerm_mc_252();
Slider Rider_PT_mc_255();
Slider Rider_PT_PC_mc_256();
Slider Rider_Partner1Age_mc_253();
Slider Rider_Partner2Age_mc_254();

Stepper Stepper_Rider_LS_TTI_MC_257();
Stepper Stepper_Rider_Inc_TTI_MC_260();
Stepper Stepper_Rider_Inc_PC_TTI_MC_261();
Stepper Stepper_Rider_LS_ADB_MC_263();
Stepper Stepper_Rider_Inc_ADB_MC_264();
Stepper Stepper_Rider_Inc_PC_ADB_MC_265();
Stepper Stepper_Rider_LS_ATPD_MC_269();
Stepper Stepper_Rider_Inc_ATPD_MC_270();
Stepper Stepper_Rider_Inc_PC_ATPD_MC_271();
Stepper Stepper_Rider_LS_XVR_MC_272();
Stepper Stepper_Rider_Inc_VXR_MC_273();
Stepper Stepper_Rider_Inc_PC_VXR_MC_274();
Stepper Stepper_Rider_LS_KRB_MC_275();

Info Rider_Info_TTI_mc_248();
Info Rider_Info_ADB_mc_245();
Info Rider_Info_ATPD_mc_243();
Info Rider_Info_VXR_mc_246();
Info Rider_Info_KRB_mc_247();

}  // namespace kavozel
