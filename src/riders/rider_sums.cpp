/*
 * Describes the steppers for riders' sums assured, which move by 10000 between a floor given here
 * and a ceiling from the rider rules. The critical illness and hospital sums come in two forms
 * with the same limits and text field; the UR form also runs NML_Message after each step.
 */
#include "riders/rider_sums.hpp"

#include "riders/rider_rules.hpp"

namespace kavozel {
namespace {

Stepper riderSum(std::string name, std::string text, int floor, int ceiling) {
    return {
        .name = std::move(name), .text = std::move(text), .step = 10000, .floor = floor, .ceiling = ceiling};
}

// From 200000 to 10000000, which is 980 steps; a change here reaches both forms.
Stepper illnessSum(const char* name) {
    return riderSum(name, "VX_SumAssured_txt", 200000, largestIllnessSum);
}
Stepper hospitalSum(const char* name) {
    return riderSum(name, "KRB_SumAssured_txt", 100000, largestHospitalSum);
}

}  // namespace

Stepper Stepper_ADBRiderSumAssured_MC_324() {
    return riderSum(__func__, "ADB_SumAssured_txt", 100000, largestAccidentSum);
}

Stepper Stepper_ATPDRiderSumAssured_MC_325() {
    return riderSum(__func__, "ATPD_SumAssured_txt", 100000, largestAccidentSum);
}

Stepper Stepper_VXRiderSumAssured_MC_326() { return illnessSum(__func__); }

Stepper Stepper_VXRiderSumAssured_UR_MC_431() {
    return afterEachStep(Operation::NML_Message, illnessSum(__func__));
}

Stepper Stepper_KRBRiderSumAssured_MC_327() { return hospitalSum(__func__); }

Stepper Stepper_KRBRiderSumAssured_UR_MC_432() {
    return afterEachStep(Operation::NML_Message, hospitalSum(__func__));
}

}  // namespace kavozel
