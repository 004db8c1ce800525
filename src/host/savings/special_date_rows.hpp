#pragma once

#include "host/kit/form.hpp"

// A special date brings a yearly payment forward from the policy anniversary.
namespace kavozel {

// Adds the date's two rows, offered while it is `taken`, and binds the operation that keeps it a real date.
void addSpecialDate(Form& form, Slider month, Slider day, Operation check, const Condition& taken);

std::string specialDateText();  // "15 June"

// The part of a year by which the date on screen comes before the end of a policy year.
double specialDateLead();

// The assumption behind that, for the plan's wording.
inline constexpr const char* policyYearNote =
    "These figures take each policy year to run from 1 January to 31 December.";

}  // namespace kavozel
