/*
 * Declares the panel builders for needs in three groups: human life value, protection requirement
 * and goals. None takes an argument; what varies between calls is read from MyGlobals in their
 * definitions.
 */
#pragma once

#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

// Human life value
Stepper Stepper_HLVAnnualIncome_MC_196();
Stepper Stepper_HLVSumAssured_MC_199();
Info HLV_DisclaimerPop_MC_202();
Info HLV_TermsPop_MC_207();
Info HLV_ToolTipPop_MC_121();

// Protection requirement
Stepper Stepper_BasicExpense_MC_162();
Stepper Stepper_ExistingLoan_MC_163();
Stepper Stepper_ExistingLoanEMI_MC_164();
Stepper Stepper_InsuranceCover_MC_158();
Slider SliderQD_AgeCover_mc_152();
Info QD_DisclaimerPop_MC_170();
Info QD_TermsPop_MC_175();
Info ProReq_ToolTipPop_MC_119();

// Goals
Stepper GAPStepper_RegIncome_MC_611();
Info TermsPop_MC_654();

}  // namespace kavozel
