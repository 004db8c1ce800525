/*
 * Describes a deferred income as ordinary Savings terms, and converts ages and months into the
 * elapsed years that commutedValue expects.
 */
#include "pricing/regular_income.hpp"

namespace kavozel {

Savings regularIncome(const Lives& lives, int payingTerm, int policyTerm, int incomeTerm) {
    return {.lives = lives,
            .payingTerm = payingTerm,
            .policyTerm = policyTerm,
            .income = {.firstYear = policyTerm + 1, .years = incomeTerm},
            .premiumsReturned = 1};
}

int firstCommutationAge(const Savings& savings) { return savings.lives.age() + savings.policyTerm; }

int lastCommutationAge(const Savings& savings) { return savings.lives.age() + savings.income.lastYear() - 1; }

// With an entry age of 40, month 7 of age 55 is 15 + 6 / 12 = 15.5 years elapsed.
double commutedAt(const SavingsPolicy& policy, int age, int month) {
    return commutedValue(policy, age - policy.terms.lives.age() + (month - 1) / 12.0);
}

}  // namespace kavozel
