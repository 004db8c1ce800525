#pragma once

#include "host/kit/form.hpp"

namespace kavozel {

void channelPage(Form& form);
void solutionsPage(Form& form);
void humanLifeValuePage(Form& form);
void protectionNeedPage(Form& form);
void incomeGoalPage(Form& form);

// The age row of the needs analysis, which has no slider of its own.
SliderRow& addNeedsAge(Form& form, int oldest);

// What the adviser entered on an earlier visit, or else this.
double asBefore(double entered, double otherwise);

}  // namespace kavozel
