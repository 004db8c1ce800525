/*
 * Declares the functions that fill a form with two of the income plans' pages.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void htpPage(Form& form);
void htsPage(Form& form);

}  // namespace kavozel
