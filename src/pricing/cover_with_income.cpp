/*
 * Prices life cover and a survivor's yearly income as one set of flows, and so for one premium.
 */
#include "pricing/cover_with_income.hpp"

#include <cmath>

namespace kavozel {

CoverPolicy price(const Cover& cover, const RisingIncome& income) {
    Flows flows;
    for (int year = 1; year <= cover.policyTerm; ++year) {
        // From age 40 with a firstAge of 60, year 19 pays nothing, year 20 the first payment, and
        // year 21 that plus one rise.
        const int rises = cover.lives.age() + year - income.firstAge;
        const double payment = rises < 0 ? 0 : std::round(income.first * (1 + income.rise * rises));
        flows.push_back({.onDeath = cover.sumInYear(year), .onSurvival = payment});
    }
    const double benefits = presentValues(flows, cover.lives).benefits;
    const double premium =
        std::round(levelPremium(benefits, cover.lives, cover.payingTerm, basis::coverExpenses));
    addPremium(flows, premium, cover.payingTerm);
    return {cover, premium, flows};
}

}  // namespace kavozel
