#pragma once

namespace kavozel {

class Form;

void calculatorPage(Form& form);

}  // namespace kavozel
