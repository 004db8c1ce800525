#pragma once

#include "host/kit/quote.hpp"
#include "riders/rider_block.hpp"
#include "riders/rider_rules.hpp"

// Turns the amounts in the rider block into its terms, sums and premiums.
namespace kavozel {

// Whether the customer's age is one of the rider's entry ages; and one of any rider's.
bool admits(const RiderKind& kind);
bool ridersAllowed();
// From the youngest entry age of any rider to the oldest of any.
RiderLimits entryAgesOfAll();

// A lump sum stays within the plan's life cover, and an income within a tenth of that.
double largestLumpSum(RiderCode code, const Sale& base);
double largestIncome(RiderCode code, const Sale& base);

int shortestRiderTerm(const Sale& base);
int longestRiderTerm(const Sale& base);
int longestPartnerTerm(const Sale& base, double firstAge, double secondAge);

// The level premium for a lump sum, over the longest term.
double lumpSumPremium(RiderCode code, double sum, const Sale& base);

// A part is taken as soon as it has something to pay.
void priceOwnCover(const RiderKind& kind, const Sale& base);
void pricePartnerCover(const RiderKind& kind, const Sale& base);
// A waiver is taken by its flag, which is put back to "No" where the plan does not allow it.
void priceWaiver(const RiderKind& kind, const Sale& base);

// Nothing for a part that is not taken.
double premiumOf(const RiderPart& part);
// Of all three parts.
double premiumOf(const RiderKind& kind);

}  // namespace kavozel
