#pragma once

#include "pricing/cover.hpp"

namespace kavozel {

// Paid to a survivor at the end of each year, from a given age to the end of the policy term.
struct RisingIncome {
    int firstAge;
    double first;
    double rise;  // each year, as a share of the first payment
};

CoverPolicy price(const Cover& cover, const RisingIncome& income);

}  // namespace kavozel
