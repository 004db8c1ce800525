/*
 * Supplies the needs pages with a shared age row and with opening values, where NaN means nothing
 * was entered and 0 counts as an answer.
 */
#include <cmath>

#include "host/shell/pages.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {

SliderRow& addNeedsAge(Form& form, int oldest) {
    return form.slider("Age today", hostAgeSlider(18, oldest)).opens(customerAge());
}

double asBefore(double entered, double otherwise) { return std::isnan(entered) ? otherwise : entered; }

}  // namespace kavozel
