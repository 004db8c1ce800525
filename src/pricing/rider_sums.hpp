#pragma once

#include "pricing/flows.hpp"

// What a claim under a rider is worth, at the end of each year of the rider's term.
namespace kavozel {

// A lump sum, and after it a yearly income for a fixed number of years.
std::vector<double> lumpSumAndIncome(double lumpSum, double income, int incomeTerm, int term);

// A yearly income for as long as these lives, who may have died before the claim, are in force.
std::vector<double> incomeForLives(double income, const Lives& lives, int term);

// The premiums of the base plan that have yet to fall due.
std::vector<double> premiumsToCome(double premium, int payingTerm, int term);

}  // namespace kavozel
