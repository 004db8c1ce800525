/*
 * Declares the builders of the guaranteed plans' pages, which fill the Form they are given.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void lqmPage(Form& form);
void lqmPosPage(Form& form);
void ambPage(Form& form);
void tdwlPage(Form& form);
void stmkPage(Form& form);
void stmkPosPage(Form& form);
void tesselPage(Form& form);
void halvanePage(Form& form);

}  // namespace kavozel
