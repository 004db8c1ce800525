#pragma once

#include "host/kit/form.hpp"
#include "pricing/savings.hpp"

// A plan that works both ways: from a premium to its benefit, and from a goal to its premium.
namespace kavozel {

// Adds the row that switches between the two, whose place is just above the amount. The page opens
// from a premium.
ChoiceRow& addDirection(Form& form);
// The same for a plan that has its own words for the two.
ChoiceRow& addDirection(Form& form, Phrase premium, Phrase goal);

// Conditions for the rows of either way. A page without the switch is always from a premium.
bool fromGoal();
bool fromPremium();

// Prices from whichever of the two amounts the adviser enters.
SavingsPolicy savingsEitherWay(const Savings& savings, double premium, double goal);

// Below the amounts: says when a goal is too small for the plan's least premium, and which would do.
void warnOfLeastPremium(Form& form, Quantity least, Quantity premium, Quantity goal);

}  // namespace kavozel
