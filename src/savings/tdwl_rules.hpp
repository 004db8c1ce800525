#pragma once

// The rules of the plan whose income lasts twice as long as its premiums.
namespace kavozel::tdwl {

inline constexpr int youngest = 6;
inline constexpr int oldest = 60;
// The shortest term is for ages up to this one.
inline constexpr int oldestForShortestTerm = 50;

// The policy term equals the paying term.
inline constexpr int shortestTerm = 5;
inline constexpr int middleTerm = 8;
inline constexpr int longestTerm = 12;
// The income lasts so many times the term.
inline constexpr int incomeMultiple = 2;

inline constexpr int leastPremium = 36000;

}  // namespace kavozel::tdwl
