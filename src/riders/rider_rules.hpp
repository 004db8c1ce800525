#pragma once

// The rules of the riders that the rider page sizes, and of the term plans' own rider sums.
namespace kavozel {

inline constexpr int youngestForRiders = 18;
inline constexpr int oldestForRiders = 65;
// A rider's cover ends by this age, or with the policy if that is sooner.
inline constexpr int lastRiderAge = 75;
inline constexpr int shortestRiderPolicyTerm = 5;

inline constexpr int longestRiderIncomeTerm = 10;
inline constexpr int youngestPartner = 45;
inline constexpr int oldestPartner = 90;
// The partner cover ends when the younger partner would reach this age.
inline constexpr int lastPartnerAge = 100;

// The largest lump sums, which the plan's life cover may lower further.
inline constexpr int largestAccidentSum = 20000000;
inline constexpr int largestIllnessSum = 10000000;
inline constexpr int largestHospitalSum = 4000000;

}  // namespace kavozel
