#pragma once

#include "widgets/accidental_rider_rules.hpp"

// The rules of the participating plan that pays an income up to a chosen age.
namespace kavozel::osk {

inline constexpr int youngest = 0;
inline constexpr int oldest = 55;
// The cover lasts to one of these ages. The accidental rider's ends where it does on every savings plan, and
// the page warns of it where the cover goes on beyond.
inline constexpr int coverAges[] = {85, 100};
inline constexpr int lastAccidentAge = addl::lastAgeOnSavingsPlans;
inline constexpr int payingTerms[] = {6, 8, 15};
// Whoever pays the premiums is at most this old when they end.
inline constexpr int proposerAgeWhenPaid = 65;

inline constexpr int leastPremium = 16000;
inline constexpr int premiumStep = 10000;
inline constexpr int leastSum = 100000;

}  // namespace kavozel::osk
