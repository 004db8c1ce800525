#pragma once

#include <string_view>

// The rules of the critical-care plan.
namespace kavozel::wqs {

inline constexpr int youngest = 18;
inline constexpr int oldest = 65;
// Premiums are paid throughout the cover, which ends by the last age.
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 30;
inline constexpr int lastAge = 85;

// Of each cover.
inline constexpr int sumStep = 100000;
inline constexpr int leastSum = 500000;
inline constexpr int largestSum = 4000000;

struct PlanOption {
    std::string_view letter;
    std::string_view covers;  // as the plan shows them
    bool cardiacAndCancer;
    bool criticalIllness;
};
inline constexpr PlanOption options[] = {
    {"A", "Cardiac Care + Cancer Care", true, false},
    {"B", "Critical Illness Care", false, true},
    {"C", "Cardiac Care + Cancer Care + Critical Illness Care", true, true}};

}  // namespace kavozel::wqs
