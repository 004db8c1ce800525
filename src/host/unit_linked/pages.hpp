/*
 * Builders of the unit-linked pages, and the label that links to the allocation.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void cvPage(Form& form);
void btPage(Form& form);
void clPage(Form& form);
void bdPage(Form& form);
void allocationPage(Form& form);

inline constexpr const char* allocationLabel = "FundAllocation";

}  // namespace kavozel
