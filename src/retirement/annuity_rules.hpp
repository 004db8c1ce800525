#pragma once

// The rules that the annuity plans share.
namespace kavozel::annuities {

// No deferment puts the start of an annuity beyond this age of the first life.
inline constexpr int lastStartAge = 90;
// Bought with one payment, an annuity waits at most this long.
inline constexpr int longestSinglePayDeferment = 10;

// The amounts go by thousands, from these floors up.
inline constexpr int leastRequiredAnnuity = 10000;
inline constexpr int leastPurchasePrice = 1000;

}  // namespace kavozel::annuities
