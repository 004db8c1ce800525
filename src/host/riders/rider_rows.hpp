#pragma once

#include "host/kit/form.hpp"
#include "riders/rider_block.hpp"

// All riders share one set of rows. Choosing a rider loads its amounts into them, and they are saved
// back whenever it is priced.
namespace kavozel {

// The choice of the rider, and the tabs of its own cover and its partner cover.
void addRiderRows(Form& form, const Sale& base);

// The rider whose amounts are in the rows.
const RiderKind& edited();
Condition editing(RiderCode code);
// Whether the tab of the partner cover is on show.
bool sizingPartners(const Form& form);

}  // namespace kavozel
