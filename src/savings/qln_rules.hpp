#pragma once

// The rules of the participating plan that pays its bonus on a date of the customer's choice.
namespace kavozel::qln {

inline constexpr int youngest = 0;
inline constexpr int oldest = 60;
inline constexpr int shortestPolicyTerm = 10;
// With limited pay, the paying terms; the policy outlasts them by at least a year.
inline constexpr int shortestLimitedPay = 5;
inline constexpr int longestLimitedPay = 12;
inline constexpr int yearsAfterPremiums = 1;
inline constexpr int leastPremium = 24000;

}  // namespace kavozel::qln
