/*
 * Looks up and words pairs of terms, and stores a chosen horizon both on the screen and in
 * MyGlobals.
 */
#include "savings/term_pair.hpp"

#include <algorithm>

#include "record/my_globals.hpp"

namespace kavozel {

std::string TermPair::shortText() const { return "PPT " + plainText(paying) + ", PT " + plainText(policy); }

std::string TermPair::text() const { return shortText() + " years"; }

bool holds(std::span<const TermPair> pairs, TermPair pair) {
    return std::ranges::find(pairs, pair) != pairs.end();
}

int payingTermForHorizon(double horizon) {
    int paying = horizonPairs[0].paying;
    for (const TermPair pair : horizonPairs) {
        // The pairs rise by policy term, so the last match is the longest that fits: horizon 22
        // gives 10, and anything below 15 keeps the starting 7.
        if (pair.policy <= horizon) paying = pair.paying;
    }
    return paying;
}

std::string yearStem(int years) { return "Yr" + plainText(years); }

void resetProposerAge() { MyGlobals.ProposerAge = 18; }

void setHorizon(HostScreen& host, int horizon, int policyTerm, int calendarYear) {
    host.write("Horizon_txt", horizon);
    MyGlobals.Horizon = horizon;
    MyGlobals.PolicyTerm = policyTerm;
    host.write(horizonYearField, calendarYear);
}

}  // namespace kavozel
