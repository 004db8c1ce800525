#pragma once

#include "pricing/savings.hpp"
#include "widgets/info.hpp"

// What the pages of the participating plans have in common.
namespace kavozel {

// No policy that is sold for a number of years runs beyond this age, or for longer than this.
inline constexpr int lastMaturityAge = 85;
inline constexpr int longestParticipatingTerm = 40;

Savings withBonuses(Savings terms);

// The longest policy term for the customer on screen.
double participatingTermCap();

// What a bonus is, and then how this plan pays it.
Section bonusFeature(const std::string& howPaid);

}  // namespace kavozel
