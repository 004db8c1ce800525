#pragma once

#include "host/kit/policy_quotes.hpp"

namespace kavozel {

// The covers that a package adds to a life cover, on the same terms. A sum of 0 is left out.
struct BenefitCovers {
    double accidentalDeath = 0;
    double disability = 0;
    double criticalIllness = 0;
    double hospitalCare = 0;

    double total() const { return accidentalDeath + disability + criticalIllness + hospitalCare; }
    Riders on(const Cover& cover) const;
};

// Those of the Rapid Protect package in the record.
BenefitCovers rapidProtectCovers();

}  // namespace kavozel
