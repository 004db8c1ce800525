#pragma once

namespace kavozel {

class Form;

// The rows that take the premium-paying term of whichever product is chosen, and the operations
// with which the product menus reset it.
void addTermRows(Form& form);

// Sends the products that come in several forms or types back to their first.
void forgetProductForms();

bool isAnnuityWithTypes();
bool paysTill60();

}  // namespace kavozel
