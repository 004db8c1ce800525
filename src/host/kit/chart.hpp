#pragma once

#include "display/element.hpp"
#include "host/kit/quote.hpp"

namespace kavozel {

const Style& styleOf(Tone tone);

// Draws curves over the policy years, with their axes and legend, filling the element.
void drawChart(Element& chart, const std::vector<Curve>& curves);

}  // namespace kavozel
