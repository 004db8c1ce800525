#pragma once

#include "host/kit/form.hpp"
#include "pricing/savings.hpp"

namespace kavozel {

// Guaranteed plans
void lqmPage(Form& form);
void lqmPosPage(Form& form);
void ambPage(Form& form);
void tdwlPage(Form& form);
void stmkPage(Form& form);
void stmkPosPage(Form& form);
void tesselPage(Form& form);
void halvanePage(Form& form);
void htpPage(Form& form);
void htsPage(Form& form);

// Participating plans
void oskPage(Form& form);
void orsPage(Form& form);
void plmPage(Form& form);
void qlnPage(Form& form);

// Lies on top of QLN's page: its illustration with the tax and interest rates applied.
void qlnAfterTaxPage(Page& page);
Illustration qlnAfterTax();
// What the two share: the policy on screen, and whether its bonus is paid as it arises.
SavingsPolicy qlnPolicy();
bool qlnPaysBonusOut();

}  // namespace kavozel
