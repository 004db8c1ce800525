#pragma once

#include <string_view>

// The rules of the term plan with two options and a capped term.
namespace kavozel::qnp {

inline constexpr int youngest = 18;
// The last age for paying 10 or 12 years.
inline constexpr int lastLimitedPayAge = 65;
inline constexpr int oldest = 70;

inline constexpr int coverEndAge = 85;
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 40;

inline constexpr int planOptions = 2;
constexpr bool returnsPremiums(std::string_view option) { return option == "Option 2"; }

}  // namespace kavozel::qnp
