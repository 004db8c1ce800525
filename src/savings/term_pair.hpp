#pragma once

#include <span>

#include "widgets/choice.hpp"

namespace kavozel {

// A premium-paying term and a policy term that are sold together.
struct TermPair {
    int paying;
    int policy;

    std::string shortText() const;  // "PPT 5, PT 12"
    std::string text() const;       // "PPT 5, PT 12 years"

    bool operator==(const TermPair&) const = default;
};

// Whether a set of pairs holds this one.
bool holds(std::span<const TermPair> pairs, TermPair pair);

// The pairs of the horizon pop-ups that LQM and STMK have in common.
inline constexpr TermPair horizonPairs[] = {{7, 15}, {10, 21}, {12, 25}};
inline constexpr const char* horizonYearField = "Horizon_ICON_MC.HorizonYear_txt";

// The paying term of the longest of those pairs that ends by this horizon.
int payingTermForHorizon(double horizon);

// The stem of a button that is named after a number of years.
std::string yearStem(int years);

// A choice of terms sends the proposer's age back to its lowest.
void resetProposerAge();

// What every horizon choice shows and stores, apart from its own text.
void setHorizon(HostScreen& host, int horizon, int policyTerm, int calendarYear);

}  // namespace kavozel
