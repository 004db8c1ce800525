/*
 * Declares the page builders that the route table pairs with the combinations' codes.
 */
#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void zysPage(Form& form);
void wvsPage(Form& form);
void trnPage(Form& form);
void fnwPage(Form& form);
void pxsPage(Form& form);
void jksPage(Form& form);
void elrPage(Form& form);

}  // namespace kavozel
