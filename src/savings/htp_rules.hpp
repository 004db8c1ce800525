#pragma once

#include "widgets/htp_plan_options.hpp"

// The rules of the plan that pays a guaranteed income for decades after its term.
namespace kavozel::htp {

inline constexpr int youngest = 1;
inline constexpr int oldest = 60;
inline constexpr int youngestSecondLife = 13;
inline constexpr int oldestSecondLife = 60;

inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 12;
inline constexpr int shortestPolicyTerm = 5;
// With limited pay the policy ends one to five years after the premiums.
inline constexpr int fewestYearsAfterPremiums = 1;
inline constexpr int mostYearsAfterPremiums = 5;

// The income lasts from 20 to 40 years, in steps of five, and ends by age 100.
inline constexpr int shortestIncome = 20;
inline constexpr int longestIncome = 40;
inline constexpr int incomeStep = 5;
inline constexpr int lastIncomeAge = 100;

inline constexpr int leastPremium = 5000;

// With illness cover paid throughout, the paying term is one of two, each with its own income term.
struct FixedTerms {
    int paying;
    int income;
};
inline constexpr FixedTerms fixedTerms[] = {{5, 30}, {10, 25}};

}  // namespace kavozel::htp
