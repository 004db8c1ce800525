/*
 * Declares the functions that lay out the retirement pages on a Form.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void glmPage(Form& form);
void nimPenPage(Form& form);
void htPenPage(Form& form);
void htrrPage(Form& form);
void wholeLifeIncomePage(Form& form);

}  // namespace kavozel
