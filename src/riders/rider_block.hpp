#pragma once

#include <array>

#include "record/field.hpp"

// The record's fields for the five riders of the rider page.
namespace kavozel {

// One line of the detail table: a rider's own cover, its partner cover or its waiver of premium.
// A rider that lacks the part has no fields for it, and a waiver has no sum.
struct RiderPart {
    FieldRef flag;
    FieldRef payingTerm;
    FieldRef policyTerm;
    FieldRef sum;
    FieldRef premium;

    bool taken() const { return flag.get() == "Yes"; }
    // "PPT 10 / PT 20"
    std::string terms() const;
};

// What the adviser entered for a rider, beside the policy terms of its parts.
struct RiderAmounts {
    FieldRef lumpSum;
    FieldRef income;
    FieldRef incomeTerm;
    FieldRef partnerIncome;
    FieldRef firstPartnerAge;
    FieldRef secondPartnerAge;
};

enum class RiderCode { TTI, ADB, ATPD, VXR, KRB };

struct RiderKind {
    RiderCode code;
    std::string stem;  // of its text fields' names
    std::string name;
    std::string title;
    std::string wellnessTitle;
    RiderPart own;
    RiderPart partners;
    RiderPart waiver;
    RiderAmounts amounts;
};

// As the detail table titles it, by the form of the riders; plainly where the form is not known.
const std::string& titleOf(const RiderKind& kind);

const std::array<RiderKind, 5>& riderKinds();
inline const RiderKind& riderKind(RiderCode code) { return riderKinds()[static_cast<std::size_t>(code)]; }

}  // namespace kavozel
