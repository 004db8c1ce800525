#pragma once

#include "host/kit/policy_quotes.hpp"

namespace kavozel {

// The covers that a package adds to a life cover, until riders end. A sum of 0 is left out.
struct BenefitCovers {
    double accidentalDeath = 0;
    double disability = 0;
    double criticalIllness = 0;
    double hospitalCare = 0;
    double lifeCoverBeside = 0;  // a package's own, beside another plan's cover, which it only names

    double total() const { return accidentalDeath + disability + criticalIllness + hospitalCare; }
    Riders on(const Cover& cover) const;
};

// The Rapid Protect package in the record, for the age and the way of paying in the record. Regular pay
// lasts as long as the record's policy term, or as near to that as the plan allows.
Quote rapidProtectQuote();

// The package of the record as it stands beside another term cover: its premiums and its life cover, which
// any death pays on top of that cover, and what its other covers pay.
Riders rapidProtectBeside();

// All five covers of a package end together.
int longestRapidProtectTerm();

}  // namespace kavozel
