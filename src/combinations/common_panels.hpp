#pragma once

#include "widgets/info.hpp"
#include "widgets/stepper.hpp"

// The builders of the panels that several combinations have alike.
namespace kavozel {

Stepper budgetStepper(std::string name, int floor);

// Four pages.
Info savingsDisclaimer(std::string name, std::string hides = "");

// Five pages, with a reference line at the foot of the last.
Info referencedDisclaimer(std::string name, std::string reference);
inline constexpr const char* referenceField = "LnC_No_txt";

}  // namespace kavozel
