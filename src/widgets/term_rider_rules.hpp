#pragma once

// The rules of the term rider that the savings plans offer, as a lump sum or as an income.
namespace kavozel::term_rider {

// Its sum goes by steps from a floor, up to the plan's life cover and at most the largest sum.
inline constexpr int sumStep = 10000;
inline constexpr int leastSum = 500000;
inline constexpr double largestSum = 10000000;

}  // namespace kavozel::term_rider
