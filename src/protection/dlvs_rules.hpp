#pragma once

#include <string_view>

// The rules of the term plan with or without the premiums back.
namespace kavozel::dlvs {

inline constexpr int youngest = 18;
inline constexpr int oldest = 65;

inline constexpr int coverEndAge = 85;
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 50;
// With the premiums returned.
inline constexpr int longestReturnTerm = 40;

inline constexpr int shortestLimitedPay = 5;
inline constexpr int longestLimitedPay = 15;

// The plan option stores "Yes" when the premiums come back.
constexpr bool returnsPremiums(std::string_view stored) { return stored == "Yes"; }

}  // namespace kavozel::dlvs
