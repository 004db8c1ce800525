#pragma once

#include "riders/rider_block.hpp"
#include "widgets/info.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

// The rider page's panels for a rider, and the operations that its steppers call, which the page binds. A
// rider that pays no income, or has no partner cover, has no stepper for it.
struct RiderInputs {
    Stepper (*lumpSum)();
    Stepper (*income)() = nullptr;
    Operation sized;  // by the steppers of its own cover
    Stepper (*partnerIncome)() = nullptr;
    Operation partnersSized{};  // by that of its partner cover, where it has one
    Info (*about)();
};

const RiderInputs& inputsOf(RiderCode code);

}  // namespace kavozel
