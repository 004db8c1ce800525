/*
 * Rolls the fund forward one policy year at a time, recording flows and year-end values, and stops
 * in the year the money runs out.
 */
#include "pricing/fund.hpp"

#include <algorithm>

namespace kavozel {

Projection project(const Fund& fund, double rate) {
    checkTerm(fund.policyTerm);
    Projection projection{Flows(fund.policyTerm), std::vector<double>(fund.policyTerm)};
    double value = 0;
    for (int number = 1; number <= fund.policyTerm; ++number) {
        Year& year = projection.flows[number - 1];
        year.premium = number <= fund.payingTerm ? fund.premium : 0;
        value += year.premium * (1 - basis::savingsExpenses);
        // Only the shortfall is charged for: with cover 100, value 30 and a death rate of 0.01,
        // this takes 0.7.
        value -= fund.lives.deathRate(number) * std::max(0.0, fund.cover - value);
        if (value <= 0) {
            // This year and later ones keep a value of 0, so finalValue() is then 0.
            projection.runsOutIn = number;
            return projection;
        }
        value *= (1 + rate) * (1 - fund.charge);
        projection.values[number - 1] = value;
        year.onDeath = std::max(fund.cover, value);
    }
    projection.flows.back().onSurvival = value;
    return projection;
}

}  // namespace kavozel
