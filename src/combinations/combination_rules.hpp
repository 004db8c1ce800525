#pragma once

// The rules that most combinations share.
namespace kavozel::combos {

inline constexpr int youngest = 18;
inline constexpr int oldest = 55;

// The yearly budget goes by steps, down to a floor.
inline constexpr int budgetStep = 10000;
inline constexpr int leastBudget = 100000;

}  // namespace kavozel::combos
