#pragma once

// The rules of the guaranteed income plan, which its panels, its pages and its key features all read.
namespace kavozel::lqm {

inline constexpr int youngest = 0;
inline constexpr int oldest = 65;
// The point-of-sale form, on fixed terms.
inline constexpr int youngestAtCounter = 3;
inline constexpr int oldestAtCounter = 50;

inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 12;
inline constexpr int shortestPolicyTerm = 10;
inline constexpr int longestPolicyTerm = 40;
// Beyond this age the life cover would use up what a short paying term has saved.
inline constexpr int lastMaturityAge = 80;
// With an income during the term, the policy outlasts its premiums by at least so many years.
inline constexpr int yearsAfterPremiums = 6;
// An income from maturity lasts so long.
inline constexpr int laterIncomeYears = 15;

inline constexpr int shortestHorizon = 12;
inline constexpr int longestHorizon = 40;

inline constexpr int leastPremium = 18000;
inline constexpr int leastBudget = 50000;

// What Option2 holds.
inline constexpr int duringTerm = 1;
inline constexpr int fromMaturity = 2;

}  // namespace kavozel::lqm
