#pragma once

// The rules of the accidental death and dismemberment rider, wherever a plan offers it.
namespace kavozel::addl {

inline constexpr int youngest = 18;
inline constexpr int oldest = 65;
inline constexpr double largestSum = 10000000;
// Its cover ends at this age, or with the policy if that is sooner.
inline constexpr int lastAgeOnTermPlans = 70;
inline constexpr int lastAgeOnSavingsPlans = 85;

}  // namespace kavozel::addl
