#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

// Ends a unit-linked plan's page with the choice between one fund and the allocation, and its result.
void addFundTabAndSell(Form& form);

bool investsInAllocation(Page& plan);
// Makes that choice for the adviser and prices the plan anew: only a priced plan has an illustration.
void investInAllocation(Page& plan);

}  // namespace kavozel
