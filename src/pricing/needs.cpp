/*
 * Values a need as equal yearly survival payments run through presentValues, and adds loans and
 * existing cover as plain sums.
 */
#include "pricing/needs.hpp"

#include <algorithm>

#include "pricing/flows.hpp"

namespace kavozel {

double valueOfIncome(double yearly, int age, int years) {
    // An age past the end, such as 65 against 60, gives no flows instead of a negative count.
    return presentValues(Flows(std::max(0, years), {.onSurvival = yearly}), age).benefits;
}

double humanLifeValue(double annualIncome, int age) {
    return valueOfIncome(annualIncome, age, basis::retirementAge - age);
}

double protectionGap(const Dependants& needs) {
    const double expenses = valueOfIncome(needs.annualExpenses, needs.age, needs.coverAge - needs.age);
    return std::max(0.0, expenses + needs.loan - needs.existingCover);
}

}  // namespace kavozel
