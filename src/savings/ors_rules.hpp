#pragma once

#include <span>

#include "savings/term_pair.hpp"

// The rules of the participating plan that pays an income once its premiums end.
namespace kavozel::ors {

inline constexpr int youngest = 0;
inline constexpr int oldest = 60;
inline constexpr int leastPremium = 50000;

// The plan is sold only in these pairs; which are on offer depends on the age.
inline constexpr TermPair pay5For15{5, 15};
inline constexpr TermPair pay5For20{5, 20};
inline constexpr TermPair pay6For15{6, 15};
inline constexpr TermPair pay8For18{8, 18};
inline constexpr TermPair pay12For25{12, 25};

inline constexpr TermPair everyPair[] = {pay5For15, pay5For20, pay6For15, pay8For18, pay12For25};
// A 15-year policy would end before so young a child is 18.
inline constexpr int youngestForFifteenYearTerm = 3;
inline constexpr TermPair infantPairs[] = {pay5For20, pay8For18, pay12For25};
inline constexpr int oldestForEveryPair = 55;
inline constexpr TermPair laterPairs[] = {pay8For18, pay12For25};

}  // namespace kavozel::ors
