/*
 * Declares the health plans' page builders, which the route table names.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void mvPage(Form& form);
void wqsPage(Form& form);

}  // namespace kavozel
