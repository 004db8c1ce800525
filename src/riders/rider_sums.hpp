/*
 * Declares the sum assured steppers; the two UR forms differ from their namesakes by an operation
 * after each step.
 */
#pragma once

#include "widgets/stepper.hpp"

namespace kavozel {

Stepper Stepper_ADBRiderSumAssured_MC_324();
Stepper Stepper_ATPDRiderSumAssured_MC_325();
Stepper Stepper_VXRiderSumAssured_MC_326();
Stepper Stepper_VXRiderSumAssured_UR_MC_431();
Stepper Stepper_KRBRiderSumAssured_MC_327();
Stepper Stepper_KRBRiderSumAssured_UR_MC_432();

}  // namespace kavozel
