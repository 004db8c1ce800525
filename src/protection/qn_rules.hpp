#pragma once

#include <array>
#include <string_view>

#include "widgets/option_table.hpp"

// The rules of the term plan with four options.
namespace kavozel::qn {

inline constexpr int youngest = 18;
// The plan's own age slider ends here, and so does paying until age 60.
inline constexpr int lastUsualAge = 50;
// The last age for paying 10 or 12 years, and for the options that cover until coverEndAge.
inline constexpr int lastLimitedPayAge = 65;
inline constexpr int oldest = 70;

inline constexpr int coverEndAge = 85;
inline constexpr int shortestTerm = 10;
inline constexpr int payUntilAge = 60;
// Paying until payUntilAge, the cover lasts at least this long, and beyond the last premium.
inline constexpr int shortestTermPayingUntilAge = 15;
inline constexpr int longestTerm = 67;
// With the premiums returned and paid throughout.
inline constexpr int longestReturnTerm = 50;

struct PlanOption {
    std::string_view stored;
    bool coversToEndAge;  // the policy term is fixed, to coverEndAge
    bool returnsPremiums;
};

inline constexpr std::array<PlanOption, 4> planOptions{{
    {"Option 1", false, false},
    {"Option 2", false, true},
    {"Option 3", true, false},
    {"Option 4", true, true},
}};
// Past lastLimitedPayAge only the options that do not cover until coverEndAge are offered.
inline constexpr int optionsForLaterAges = 2;

// What the stored option means; before any choice, the first option.
constexpr const PlanOption& planOption(std::string_view stored) {
    return rowOrFirst(planOptions, stored, &PlanOption::stored);
}

}  // namespace kavozel::qn
