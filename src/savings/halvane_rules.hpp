#pragma once

#include <span>

#include "savings/term_pair.hpp"

// The rules of the plan that pays an income for the ten years after its term.
namespace kavozel::halvane {

inline constexpr int youngest = 8;
inline constexpr int oldest = 65;
inline constexpr int incomeYears = 10;
inline constexpr int leastPremium = 50000;
inline constexpr int leastIncome = 300000;

// The pairs that each channel offers from a premium.
inline constexpr TermPair agencyPairs[] = {{5, 10}, {5, 11},  {5, 12},  {5, 15},  {7, 12},  {7, 15}, {8, 15},
                                           {8, 16}, {10, 15}, {12, 12}, {12, 13}, {12, 14}, {12, 15}};
inline constexpr TermPair partnerBankPairs[] = {{5, 10}, {5, 11}, {5, 12},  {5, 15},  {7, 12},  {7, 15},
                                                {8, 15}, {8, 16}, {10, 15}, {12, 13}, {12, 14}, {12, 15}};
inline constexpr TermPair otherChannelPairs[] = {{5, 10}, {5, 11},  {5, 12},  {5, 15},  {7, 12},
                                                 {7, 15}, {12, 12}, {12, 13}, {12, 14}, {12, 15}};

// The pairs for a goal, which also depend on the age.
inline constexpr TermPair upTo60Pairs[] = {{5, 10}, {5, 11}, {5, 12}, {5, 15}};
inline constexpr TermPair childPairs[] = {{5, 11}, {5, 15}};
inline constexpr TermPair agencyGoalPairs[] = {{5, 15}, {10, 20}};
inline constexpr TermPair upTo50Pairs[] = {{5, 10}, {5, 11}, {5, 12}, {10, 20}, {10, 21}};
inline constexpr TermPair partnerBankGoalPairs[] = {{5, 10}, {5, 11}, {5, 12}, {5, 15}, {10, 20}, {10, 21}};
inline constexpr TermPair laterGoalPairs[] = {{5, 10}, {5, 11}, {5, 12}};
inline constexpr int oldestForFiveYearPairs = 50;
inline constexpr int oldestForFifteenYearTerm = 60;
// Through an agent, a 20-year term is for ages up to this one.
inline constexpr int oldestForTwentyYearTerm = 60;

inline constexpr std::span<const TermPair> everySet[] = {agencyPairs, partnerBankPairs,     otherChannelPairs,
                                                         upTo60Pairs, childPairs,           agencyGoalPairs,
                                                         upTo50Pairs, partnerBankGoalPairs, laterGoalPairs};

}  // namespace kavozel::halvane
