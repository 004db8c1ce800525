#pragma once

// The rules of the term plan with standard paying terms or one of the adviser's own.
namespace kavozel::dlv {

inline constexpr int youngest = 18;
// The last age to pay throughout the term.
inline constexpr int lastRegularPayAge = 50;
inline constexpr int oldest = 65;

inline constexpr int coverEndAge = 85;
// The longest policy terms, by how the premiums are paid.
inline constexpr int longestFivePayTerm = 70;
inline constexpr int longestTenOrTwelvePayTerm = 67;
inline constexpr int longestRegularOrSingleTerm = 50;

inline constexpr int payUntilAge = 60;
inline constexpr int longestPayingUntilAge = 45;
// Paying until payUntilAge, the cover lasts at least this long, and beyond the last premium.
inline constexpr int shortestTermPayingUntilAge = 15;

// A limited term of the adviser's own, which the cover outlasts by a year.
inline constexpr int shortestLimitedPay = 5;
inline constexpr int longestLimitedPay = 40;

}  // namespace kavozel::dlv
