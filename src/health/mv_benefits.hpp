/*
 * Declares the builders of the day, amount and sum widgets. Each benefit has a separate function
 * per member because a widget is bound to one text and one record field. Adding a member therefore
 * means a new function in each of the four groups, with its own fields behind it.
 */
#pragma once

#include "health/mv_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/stepper.hpp"

// The family health plan's cash benefits, once for each of its five members.
namespace kavozel {

Choice MV_DayCover_Days_PopUp_mc_549();
Choice MV_DayCover_Days_PopUp_Spouse_mc_556();
Choice MV_DayCover_Days_PopUp_Ch1_mc_557();
Choice MV_DayCover_Days_PopUp_Ch2_mc_558();
Choice MV_DayCover_Days_PopUp_Ch3_mc_559();

Stepper Stepper_MV_DayCover_MC_541();
Stepper Stepper_MV_DayCover_Spouse_MC_560();
Stepper Stepper_MV_DayCover_Ch1_MC_561();
Stepper Stepper_MV_DayCover_Ch2_MC_562();
Stepper Stepper_MV_DayCover_Ch3_MC_563();

Stepper Stepper_MV_IllCoverR_MC_568();
Stepper Stepper_MV_IllCoverR_Spouse_MC_569();
Stepper Stepper_MV_IllCoverR_Child1_MC_570();
Stepper Stepper_MV_IllCoverR_Child2_MC_571();
Stepper Stepper_MV_IllCoverR_Child3_MC_572();

Stepper Stepper_MV_OpCover_MC_542();
Stepper Stepper_MV_OpCover_Spouse_MC_564();
Stepper Stepper_MV_OpCover_Child1_MC_565();
Stepper Stepper_MV_OpCover_Child2_MC_566();
Stepper Stepper_MV_OpCover_Child3_MC_567();

}  // namespace kavozel
