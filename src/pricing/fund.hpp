#pragma once

#include "pricing/flows.hpp"

namespace kavozel {

// A unit-linked policy: the premiums buy units, and death pays the larger of the cover and the fund.
struct Fund {
    Lives lives;
    int payingTerm;
    int policyTerm;
    double premium;
    double cover;
    double charge = basis::fundCharge;
};

struct Projection {
    Flows flows;
    std::vector<double> values;  // the fund at the end of each year
    int runsOutIn = 0;           // the year in which it can no longer pay for the cover, if there is one

    double finalValue() const { return values.back(); }
};

// What becomes of the policy if its units grow at this rate.
Projection project(const Fund& fund, double rate);

}  // namespace kavozel
