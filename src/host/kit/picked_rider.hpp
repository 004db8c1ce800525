#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"

// The one rider that a savings plan can carry: accidental, waiver of premium, or term.
namespace kavozel {

// The waiver ends by this age of the proposer, unless the plan says otherwise.
inline constexpr int lastWaiverAge = 65;

struct PickedRider {
    std::vector<Variant<Choice>> picks;
    Quantity payingTerm = MyGlobals.PPT;
    Quantity policyTerm = MyGlobals.PolicyTerm;
    Quantity lifeCover;                  // the most that a rider may add; the waiver does not need it
    std::optional<Slider> proposerAge;   // without one, the host's own runs up to oldestProposer
    int waiverEndsBy = lastWaiverAge;    // the proposer's age when the premiums end, at most
    std::optional<Stepper> accidentSum;  // without one, the accident cover is as large as it may be
    std::optional<Stepper> termSum;      // with one, the host's pick with the term rider follows `picks`
    FieldRef ceiling;                    // of the stepper
    std::string footnote = "RiderFull_txt";
};

// Adds the pick below the base plan's rows, and beneath it one row for the rider that is picked.
void addPickedRider(Form& form, const PickedRider& rider);

// What the rider on screen adds to this policy.
Riders pickedRiderOn(const SavingsPolicy& policy);
// What the waiver, if it is on screen, adds to any premium.
Riders pickedWaiverOn(double premium, int payingTerm);

inline constexpr int youngestProposer = 18;
// The oldest proposer whose waiver, ending by that age, lasts as long as the premiums.
double oldestProposer(double payingTerm, int waiverEndsBy = lastWaiverAge);

// For the key features of a plan with the accidental rider and the waiver, and with the term rider.
Section pickedRiderFeature();
Section termRiderFeature();

}  // namespace kavozel
