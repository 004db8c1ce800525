#pragma once

#include <array>

// The rules of the whole-life income.
namespace kavozel::wli {

// Of both lives.
inline constexpr int youngest = 45;
inline constexpr int oldest = 65;
// The policy term is the paying term, but never shorter than this.
inline constexpr int shortestPolicyTerm = 5;
// The income can be commuted from the end of the policy term until this age.
inline constexpr int lastCommutationAge = 116;

// The paying terms of each set of options; 1 is a single premium.
inline constexpr std::array allTerms{1, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr std::array fewTerms{1, 5, 6, 10};
inline constexpr std::array fewAnnualTerms{5, 6, 10};

// The amounts go by thousands, from these floors up.
inline constexpr int leastIncome = 10000;
inline constexpr int leastPremium = 1000;

}  // namespace kavozel::wli
