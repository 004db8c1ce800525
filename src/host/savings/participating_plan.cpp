/*
 * Turns savings terms into participating ones, caps the policy term and words the bonus feature
 * for the participating plans' pages.
 */
#include "host/savings/participating_plan.hpp"

#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

Savings withBonuses(Savings terms) {
    terms.participating = true;
    return terms;
}

// At 60 the cap is 85 - 60 = 25 years; up to age 45 the limit of 40 years binds.
double participatingTermCap() {
    return smaller(longestParticipatingTerm, lastMaturityAge - MyGlobals.CurrentAge);
}

Section bonusFeature(const std::string& howPaid) {
    return {"Bonuses, not guaranteed", "The guarantee rests on " + percent(basis::participatingInterest) +
                                           " a year. A bonus is what earning " + percent(basis::lowRate) +
                                           " or " + percent(basis::highRate) + " would add. " + howPaid};
}

}  // namespace kavozel
