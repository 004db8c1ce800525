#pragma once

#include <optional>

#include "pricing/flows.hpp"

namespace kavozel {

// A loan that is repaid in level yearly instalments.
struct Loan {
    int term;
    double interest;

    // The share of it that is still owed at the start of this year, counted from 1.
    double owed(int year) const;
};

// Life cover: a sum that is paid on death within the term.
struct Cover {
    Lives lives;
    int payingTerm;
    int policyTerm;
    double sum;
    bool returnsPremiums = false;
    std::optional<Loan> fallsWith;  // otherwise the sum stays level

    double sumInYear(int year) const { return fallsWith ? sum * fallsWith->owed(year) : sum; }
};

struct CoverPolicy {
    Cover terms;
    double premium;
    Flows flows;
};

CoverPolicy price(const Cover& cover);

// The level cover that each rupee of the yearly premium buys.
double coverMultiple(const Lives& lives, int payingTerm, int policyTerm);

// A premium raised, free of expenses, by what it costs to pay all the premiums back at the end.
double withReturnOfPremium(double premium, const Lives& lives, int payingTerm, int policyTerm);

// The level premium for a sum that is paid on an accident, an illness or a stay in hospital.
double riderPremium(basis::ClaimRate rate, double sum, int age, int payingTerm, int policyTerm);

// The same for the sums and terms of a life cover, level or falling, on its first life.
double riderPremium(basis::ClaimRate rate, const Cover& cover);

// The level premium for a sum of its own in each year, paid on claims at this rate, or else on death.
double riderPremium(std::optional<basis::ClaimRate> rate, const std::vector<double>& sums, int age,
                    int payingTerm);

// The level premium for having the rest of the premiums paid after a claim.
double waiverPremium(basis::ClaimRate rate, double premium, int age, int payingTerm);

// The same where the claim is the death or disability of whoever pays, who is of this age.
double payersWaiverPremium(double premium, int age, int payingTerm);

}  // namespace kavozel
