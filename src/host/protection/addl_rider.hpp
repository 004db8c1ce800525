#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"
#include "protection/term_rider_pick.hpp"

namespace kavozel {

// A term plan's accidental rider: its two panels, and the operations that they and the plan call.
struct AddlRider {
    Choice pick;
    Stepper amount;
    AddlOperations operations;
    Operation drop;
    FieldRef ceiling;
    Quantity baseSum;
    Quantity policyTerm = MyGlobals.PolicyTerm;
    Condition paysOnce;  // for a plan with single pay, which carries no rider
};

// Adds the rider's rows, below those of the base plan, and binds its operations.
void addAddlRider(Form& form, const AddlRider& rider);

// What the rider on screen adds to this cover.
Riders addlRiderOn(const Cover& cover);

Section addlRiderFeature();

}  // namespace kavozel
