#pragma once

// The rules of the term plan that can cover up to age 100.
namespace kavozel::exw {

inline constexpr int youngest = 18;
inline constexpr int oldest = 65;

inline constexpr int coverEndAge = 100;
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 40;
// Paying for 10 years buys at least this long a cover.
inline constexpr int shortestTermPaying10 = 15;

}  // namespace kavozel::exw
