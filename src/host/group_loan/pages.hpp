#pragma once

namespace kavozel {

class Form;

void groupLoanPage(Form& form);

}  // namespace kavozel
