#pragma once

#include "widgets/slider.hpp"

// The day and month on which a customer wants a yearly payment. Each move has the host check the date.
namespace kavozel {

Slider specialDaySlider(std::string name, Operation check);
Slider specialMonthSlider(std::string name, Operation check);

}  // namespace kavozel
