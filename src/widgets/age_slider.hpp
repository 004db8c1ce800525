#pragma once

#include "widgets/slider.hpp"

namespace kavozel {

// The entry age of the life assured, which nearly every plan asks for in the same way.
Slider entryAgeSlider(std::string name, Quantity youngest, Quantity oldest,
                      std::string text = "CurrentAge_txt");

// The same for a page whose plan has no panel for those ages.
Slider hostAgeSlider(Quantity youngest, Quantity oldest, std::string text = "CurrentAge_txt");

// The age of whoever pays the premiums.
Slider proposerAgeSlider(std::string name, Range range, std::string text = "ProposerAge_txt");

}  // namespace kavozel
