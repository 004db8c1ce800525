#pragma once

#include <span>

#include "record/field.hpp"
#include "riders/rider_rules.hpp"

// The riders of the rider page: what each has, where the record keeps it and how the page shows it. Nothing
// else knows which rider is which.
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

// What the adviser entered for a rider, beside the policy terms of its parts. A rider that pays no income has
// no fields for it, and one without partner cover none for that.
struct RiderAmounts {
    FieldRef lumpSum;
    FieldRef income;
    FieldRef incomeTerm;
    FieldRef partnerIncome;
    FieldRef firstPartnerAge;
    FieldRef secondPartnerAge;
};

// What it pays on, in the words of its tooltip, the plan's key features and the illustration.
struct RiderWords {
    std::string claim;   // "dies in an accident", after "if the life assured"
    std::string event;   // "accidental death", after "₹ 5 lakh on"
    std::string covers;  // "accidents", after "riders add cover for"
};

// The entry ages at which it is sold, and its largest lump sum, which the plan's life cover may lower.
struct RiderLimits {
    int youngest = youngestForRiders;
    int oldest = oldestForRiders;
    int largestLumpSum;
};

enum class RiderCode { TTI, ADB, ATPD, VXR, KRB };

// The event that a claim is for, which sets the premium: a rider that pays on death is priced as life cover
// is, any other at the basis's claim rate for its event.
enum class RiderClaim { death, accidentalDeath, disability, criticalIllness, hospitalCare };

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
    RiderWords words;
    RiderLimits limits;
    RiderClaim claim;
    bool (*waiverLocked)() = nullptr;  // where the plan bars its waiver, beside a single premium
    // The detail table of the riders that add to the life cover lists this one for the wellness form alone,
    // though its totals count it on any.
    bool listedWithLifeCoverOnWellnessAlone = false;

    // A rider that pays on death from any cause is a term rider: it adds to the plan's life cover, which is
    // shown with it, and the detail table that lists it is the one shown once it is taken.
    bool addsToLifeCover() const { return claim == RiderClaim::death; }
    bool paysIncome() const { return static_cast<bool>(amounts.income); }
    bool coversPartners() const { return static_cast<bool>(partners.flag); }
    bool waives() const { return static_cast<bool>(waiver.flag); }
    // A waiver on death is a choice on the page; one on any other claim a line of the waiver pop-up.
    bool waivesInPopup() const { return waives() && claim != RiderClaim::death; }
};

// As the detail table titles it, by the form of the riders; plainly where the form is not known.
const std::string& titleOf(const RiderKind& kind);

std::span<const RiderKind> riderKinds();
const RiderKind& riderKind(RiderCode code);

}  // namespace kavozel
