#pragma once

// The rules of the term cover that the needs analysis recommends.
namespace kavozel::recommendation {

inline constexpr int youngest = 18;
inline constexpr int oldest = 65;

inline constexpr int coverEndAge = 85;
inline constexpr int longestTerm = 67;
inline constexpr int smallestSum = 2500000;

}  // namespace kavozel::recommendation
