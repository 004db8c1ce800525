#pragma once

// The rules of the guaranteed sum plan, whose premiums are paid throughout its term.
namespace kavozel::tessel {

inline constexpr int youngest = 18;
inline constexpr int oldest = 55;
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 20;
inline constexpr int leastSum = 10000;

}  // namespace kavozel::tessel
