#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"

// For a term plan without the rider page: up to four lump-sum riders, on a tab of the plan's own.
namespace kavozel {

struct RiderPackage {
    Quantity largestSum;
    bool warnsOfMedical = false;
    Condition offered;  // beyond the riders' own entry ages
};

void addRiderPackage(Form& form, const RiderPackage& package);

// What the riders on screen add to this base policy.
Riders riderPackageOn(const Sale& base);

Section riderPackageFeature();

}  // namespace kavozel
