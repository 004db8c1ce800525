#pragma once

#include <string_view>

#include "widgets/option_table.hpp"
#include "widgets/pay_option.hpp"

// The rules of the income solution and of each of its policies.
namespace kavozel::zys {

inline constexpr int youngest = 18;
inline constexpr int oldest = 60;
inline constexpr int fewestPolicies = 2;
inline constexpr int mostPolicies = 5;

inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 12;

// The policy term outlasts the paying term by so many years.
struct PayOption {
    std::string_view text;
    int fewestExtraYears;
    int mostExtraYears;
};
inline constexpr PayOption payOptions[] = {{limitedPay, 1, 5}, {regularPay, 0, 0}};

// Null before any choice.
constexpr const PayOption* payOptionOf(std::string_view text) {
    return rowFor(payOptions, text, &PayOption::text);
}

// After its policy term, each policy pays an income, by steps of years, until the last age at most.
inline constexpr int shortestIncome = 20;
inline constexpr int incomeStep = 5;
inline constexpr int longestIncome = 40;
inline constexpr int lastIncomeAge = 100;

// One premium for each policy.
inline constexpr int premiumStep = 10000;
inline constexpr int leastPremium = 30000;
// Each rider's sum goes by steps from nothing up to the policy's life cover.
inline constexpr int riderSumStep = 10000;

}  // namespace kavozel::zys
