#pragma once

#include "savings/term_pair.hpp"

// The rules of the two-pair guaranteed income plan.
namespace kavozel::amb {

inline constexpr TermPair shortPair{5, 12};
inline constexpr TermPair longPair{12, 15};

inline constexpr int youngest = 3;
inline constexpr int oldest = 65;
// The short pair is for these ages and up.
inline constexpr int youngestForShortPair = 6;
// The long pair is for ages up to this one.
inline constexpr int oldestForLongPair = 55;

// The accidental rider's entry ages: from one age on both pairs, to one age on each pair.
inline constexpr int youngestWithAccidentRider = 18;
inline constexpr int oldestWithAccidentRiderOnShortPair = 65;
inline constexpr int oldestWithAccidentRiderOnLongPair = 53;

inline constexpr int shorterIncome = 10;
inline constexpr int longerIncome = 15;

}  // namespace kavozel::amb
