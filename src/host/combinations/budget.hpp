#pragma once

#include "combinations/combination_rules.hpp"
#include "host/kit/form.hpp"
#include "pricing/cover.hpp"
#include "pricing/fund.hpp"

// What the combinations that split one budget have in common.
namespace kavozel {

// The row for the budget, which it keeps in PremiumBudget.
void addBudget(Form& form, Stepper stepper);

// What a share of the budget buys: level cover, or a unit-linked policy with the usual life cover.
CoverPolicy coverFromPremium(int age, int payingTerm, int policyTerm, double premium);
Fund fundFromPremium(int age, int payingTerm, int policyTerm, double premium);

// "Entry ages are 18 to 55."
std::string combinationAges();

// The wording of a conditions pop-up. `terms` says how much is paid, and for how long.
Article conditions(const std::string& terms);

}  // namespace kavozel
