#pragma once

#include <array>

#include "combinations/zys_rules.hpp"
#include "record/my_globals.hpp"
#include "record/operation.hpp"

namespace kavozel {

// The fields and operations that belong to one policy of the income solution.
struct ZysPolicy {
    Value& payOption;
    Real& payingTerm;
    Real& policyTerm;
    Real& shortestTerm;
    Real& longestTerm;
    Real& incomeTerm;
    Real& longestIncome;
    Real& commutationAge;
    Real& commutationMonth;
    Real& commutationValue;
    std::array<FieldRef, 4> riderSums;  // ADB, ATPD, VXR and KRB

    Operation limitedChosen;
    Operation regularChosen;
    Operation termsChanged;
    Operation commute;
};

// Policies are numbered from 1.
const ZysPolicy& zysPolicy(int number);

}  // namespace kavozel
