#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void oskPage(Form& form);
void orsPage(Form& form);
void plmPage(Form& form);
void qlnPage(Form& form);

// Lies on top of QLN's page: its illustration with the tax and interest rates applied.
void qlnAfterTaxPage(Page& page);

}  // namespace kavozel
