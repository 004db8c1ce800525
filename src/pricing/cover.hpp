#pragma once

#include "pricing/flows.hpp"

namespace kavozel {

// Life cover: a sum that is paid on death within the term.
struct Cover {
    Lives lives;
    int payingTerm;
    int policyTerm;
    double sum;
    bool returnsPremiums = false;
};

struct CoverPolicy {
    Cover terms;
    double premium;
    Flows flows;
};

CoverPolicy price(const Cover& cover);

// A premium raised, free of expenses, by what it costs to pay all the premiums back at the end.
double withReturnOfPremium(double premium, const Lives& lives, int payingTerm, int policyTerm);

// The level premium for a sum that is paid on an accident, an illness or a stay in hospital.
double riderPremium(basis::ClaimRate rate, double sum, int age, int payingTerm, int policyTerm);

// The level premium for having the rest of the premiums paid after a claim.
double waiverPremium(basis::ClaimRate rate, double premium, int age, int payingTerm);

}  // namespace kavozel
