#pragma once

// The rules of the plan of 30 or 40 years that starts from the cover or from the premium.
namespace kavozel::bhq {

inline constexpr int youngest = 18;
inline constexpr int oldest = 55;

// Started from the premium.
inline constexpr int leastPremium = 5000000;
inline constexpr double largestPremium = 10000000;
// Even the least premium buys several times as much life cover.
inline constexpr double termRiderSum = 20000000;

}  // namespace kavozel::bhq
