#pragma once

#include <array>

#include "health/mv_rules.hpp"
#include "widgets/dialog.hpp"

namespace kavozel {

// A member of the family other than the proposer. The flags hold "Yes" or "No".
struct Relative {
    std::string stem;  // of the names of its elements
    std::string label;
    Value& insured;
    const Value* childAge;
    Value& atpd;
    Value& opd;
    Real& atpdSum;

    bool mayHaveAtpd() const { return !childAge || *childAge >= mv::youngestWithAtpd; }
    // What lies over its row until it is insured.
    std::string cover() const { return stem + "_Hide_Dummy_mc"; }
};

// The spouse, and children 1 to 3.
const std::array<Relative, 4>& relatives();

// Every relative's ATPD sum assured, which follows from the premium.
double relativesAtpdSum();

Dialog PopUp_Select_FF_FamMem_mc_573();

}  // namespace kavozel
