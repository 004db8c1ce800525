/*
 * Prices the parts of a rider, namely own cover, partner cover and waiver, and stores the results
 * back in the part. The three pricing functions share a path: take() sets or clears the part, a
 * term is fixed, and charge() stores the premium. Own and partner amounts are first lowered to
 * what the plan allows. The limits come from the base sale and the ages in MyGlobals, so pricing
 * has to run again when these change.
 */
#include "host/riders/rider_pricing.hpp"

#include <cmath>

#include "pricing/cover.hpp"
#include "pricing/rider_sums.hpp"
#include "record/my_globals.hpp"
#include "riders/rider_inputs.hpp"

namespace kavozel {
namespace {

std::optional<basis::ClaimRate> claimRate(RiderClaim claim) {
    switch (claim) {
        case RiderClaim::death: break;
        case RiderClaim::accidentalDeath: return basis::accidentalDeath;
        case RiderClaim::disability: return basis::disability;
        case RiderClaim::criticalIllness: return basis::criticalIllness;
        case RiderClaim::hospitalCare: return basis::hospitalCare;
    }
    return std::nullopt;
}

// Rounds down, but to no less than one step: with a step of 50000, 1230000 gives 1200000 and 20000
// gives 50000.
double inWholeSteps(double limit, double step) { return std::max(1.0, std::floor(limit / step)) * step; }

// Returns the amount, lowered if the plan has shrunk since it was entered.
double fitAmount(const FieldRef& amount, double largest) {
    amount.set(smaller(amount.get(), largest));
    return amount.get();
}

// Sets the flag, and leaves a part that is not taken with no sum and no premium.
bool take(const RiderKind& kind, const RiderPart& part, bool wanted) {
    part.flag.set(wanted && admits(kind) ? "Yes" : "No");
    // Cleared for a taken part too, so the caller has to fill in what it needs after this call.
    part.sum.set(0);
    part.premium.set(0);
    return part.taken();
}

// Returns the policy term: the longest, until the adviser chooses another.
int fitTerms(const RiderPart& part, const Sale& base, int longest) {
    // std::fmin passes over a NaN, so a term field that holds one gives the longest term. A choice
    // of 25 with a longest of 20 gives 20, and the shortest term wins if the longest falls below
    // it.
    const int term = std::max(shortestRiderTerm(base), whole(std::fmin(part.policyTerm.get(), longest)));
    part.policyTerm.set(term);
    part.payingTerm.set(std::min(base.payingTerm, term));
    return term;
}

void charge(const RiderKind& kind, const RiderPart& part, const std::vector<double>& sums, double age) {
    const double premium =
        riderPremium(claimRate(kind.claim), sums, whole(age), whole(part.payingTerm.get()));
    // The waiver of a few small premiums would otherwise round to nothing.
    part.premium.set(std::max(1.0, nearest(premium)));
}

}  // namespace

bool admits(const RiderKind& kind) {
    return MyGlobals.CurrentAge >= kind.limits.youngest && MyGlobals.CurrentAge <= kind.limits.oldest;
}

bool ridersAllowed() { return std::ranges::any_of(riderKinds(), admits); }

// Merges the ages alone; largestLumpSum in the result is still the first rider's.
RiderLimits entryAgesOfAll() {
    RiderLimits all = riderKinds().front().limits;
    for (const RiderKind& kind : riderKinds()) {
        all.youngest = std::min(all.youngest, kind.limits.youngest);
        all.oldest = std::max(all.oldest, kind.limits.oldest);
    }
    return all;
}

double largestLumpSum(RiderCode code, const Sale& base) {
    const double ceiling = riderKind(code).limits.largestLumpSum;
    return inWholeSteps(std::min(base.lifeCover, ceiling), riderLumpSumStep);
}

double largestIncome(RiderCode code, const Sale& base) {
    return inWholeSteps(largestLumpSum(code, base) / 10, riderIncomeStep);
}

int shortestRiderTerm(const Sale& base) { return std::min(shortestRiderPolicyTerm, base.policyTerm); }

int longestRiderTerm(const Sale& base) {
    // std::clamp needs its lower bound not to pass the upper one, which holds because
    // shortestRiderTerm is capped at the policy term.
    return std::clamp(lastRiderAge - whole(MyGlobals.CurrentAge), shortestRiderTerm(base), base.policyTerm);
}

int longestPartnerTerm(const Sale& base, double firstAge, double secondAge) {
    return std::min(longestRiderTerm(base), lastPartnerAge - whole(std::min(firstAge, secondAge)));
}

double lumpSumPremium(RiderCode code, double sum, const Sale& base) {
    const int term = longestRiderTerm(base);
    return riderPremium(claimRate(riderKind(code).claim), std::vector<double>(term, sum),
                        whole(MyGlobals.CurrentAge), std::min(base.payingTerm, term));
}

void priceOwnCover(const RiderKind& kind, const Sale& base) {
    const double lumpSum = fitAmount(kind.amounts.lumpSum, largestLumpSum(kind.code, base));
    const int income = whole(fitAmount(kind.amounts.income, largestIncome(kind.code, base)));
    const int incomeTerm = whole(kind.amounts.incomeTerm.get());
    const double sum = lumpSum + income * incomeTerm;
    if (!take(kind, kind.own, sum > 0)) return;
    const int term = fitTerms(kind.own, base, longestRiderTerm(base));
    kind.own.sum.set(sum);
    charge(kind, kind.own, lumpSumAndIncome(lumpSum, income, incomeTerm, term), MyGlobals.CurrentAge);
}

void pricePartnerCover(const RiderKind& kind, const Sale& base) {
    const double income = fitAmount(kind.amounts.partnerIncome, largestIncome(kind.code, base));
    if (!take(kind, kind.partners, income > 0)) return;
    const int firstAge = whole(kind.amounts.firstPartnerAge.get());
    const int secondAge = whole(kind.amounts.secondPartnerAge.get());
    const int term = fitTerms(kind.partners, base, longestPartnerTerm(base, firstAge, secondAge));
    const std::vector<double> sums = incomeForLives(income, Lives::lastSurvivor(firstAge, secondAge), term);
    kind.partners.sum.set(nearest(sums.front()));
    // The claim is still the life assured's, so the rate goes by CurrentAge; the partners' ages
    // count only in the sums and the term.
    charge(kind, kind.partners, sums, MyGlobals.CurrentAge);
}

void priceWaiver(const RiderKind& kind, const Sale& base) {
    const bool barred = base.payingTerm == 1 || (kind.waiverLocked && kind.waiverLocked());
    // The waiver has no amount to switch it on, so its stored flag is the wish. Once barred it is
    // stored as No, and does not come back by itself when the bar goes.
    if (!take(kind, kind.waiver, kind.waiver.taken() && !barred)) return;
    // With 20 years to pay, a proposer of 55 and a last age of 70, the waiver runs 15 years.
    const int term = std::min(base.payingTerm, lastRiderAge - whole(MyGlobals.ProposerAge));
    kind.waiver.policyTerm.set(term);
    charge(kind, kind.waiver, premiumsToCome(base.premium, base.payingTerm, term), MyGlobals.ProposerAge);
}

double premiumOf(const RiderPart& part) {
    if (!part.taken()) return 0;
    return part.premium.get();
}

double premiumOf(const RiderKind& kind) {
    return premiumOf(kind.own) + premiumOf(kind.partners) + premiumOf(kind.waiver);
}

}  // namespace kavozel
