#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"

// How a plan offers the rider page. The riders live in the record, so they outlast that page.
namespace kavozel {

// Adds the button that leads to the rider page, and begins the journey of this plan with no rider taken.
// The button shows at the riders' entry ages, while `offered` holds.
void offerRiders(Form& form, Condition offered = {});
// Whether this plan offered the rider page, which then lies on it.
bool offeredRiders(const Page& plan);

// What the riders add to this base policy on the customer's life. Call it when the plan prices: it fits
// their amounts and terms to the policy's, and stores their sums and premiums.
Riders ridersOn(const Sale& base);

// For the plan's key features.
Section ridersFeature();

}  // namespace kavozel
