#pragma once

#include <string_view>

#include "retirement/families.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
inline constexpr const char* duoPensionPlus = "Duo Pension Plus";
inline constexpr const char* steppedPension = "Stepped Pension Scheme";
}  // namespace kavozel

// The rules of the Halbrook retirement plan. On two lives its age limits apply to the older one.
namespace kavozel::htrr {

// Of both lives.
inline constexpr int youngest = 30;
inline constexpr int oldest = 65;
// The income starts when the policy term ends, by this age, and a stepped pension ends by the other.
inline constexpr int lastStartAge = 75;
inline constexpr int lastIncomeAge = 95;
// Under limited pay; regular pay runs until the income starts.
inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestLimitedTerm = 15;
// Paid once, the income starts this long after at the earliest.
inline constexpr int shortestSinglePayTerm = 5;
// Of a stepped pension.
inline constexpr int shortestIncome = 10;
inline constexpr int longestIncome = 30;

inline constexpr int premiumStep = 10000;
inline constexpr int leastPremium = 30000;

struct PolicyOption {
    std::string_view text;
    std::string_view coverage;
    // The premiums with the last stepped payment, or the annuity's price on the second death.
    bool returnsCapital;
    bool offersSinglePay;
};
inline constexpr PolicyOption policyOptions[] = {{"Solo Pension", singleLife, false, true},
                                                 {"Duo Pension", jointLife, false, true},
                                                 {duoPensionPlus, jointLife, true, false}};

// Null before any choice.
constexpr const PolicyOption* policyOptionOf(std::string_view text) {
    for (const PolicyOption& option : policyOptions) {
        if (option.text == text) return &option;
    }
    return nullptr;
}

// Paying throughout, the premiums end with the policy term; otherwise it runs a year longer.
constexpr int yearsAfterPaying(std::string_view payOption) { return payOption == regularPay ? 0 : 1; }

}  // namespace kavozel::htrr
