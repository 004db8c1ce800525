#pragma once

#include "pricing/savings.hpp"

// An income that follows the policy term, and can be exchanged for one sum once that term has ended.
namespace kavozel {

// The first payment comes a year after the policy term, and the last returns all the premiums too.
Savings regularIncome(const Lives& lives, int payingTerm, int policyTerm, int incomeTerm);

// The ages, of the first life, at which the first and the last year of the income begin.
int firstCommutationAge(const Savings& savings);
int lastCommutationAge(const Savings& savings);

// The sum for all that is still to come, at the start of a month (1 to 12) of the year of this age.
double commutedAt(const SavingsPolicy& policy, int age, int month);

}  // namespace kavozel
