/*
 * Builds age sliders tied to shared MyGlobals fields, so the plans that use them read and change
 * the same ages.
 */
#include "widgets/age_slider.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

Slider entryAgeSlider(std::string name, Quantity youngest, Quantity oldest, std::string text) {
    return {.name = std::move(name),
            .range = between(std::move(youngest), std::move(oldest)),
            .text = std::move(text),
            .value = MyGlobals.CurrentAge,
            .thumbX = MyGlobals.CurrentAgeThumbX};
}

Slider hostAgeSlider(Quantity youngest, Quantity oldest, std::string text) {
    // Only name and placedAs differ from an entry-age slider; the age and the thumb position stay
    // with the same fields.
    Slider slider = entryAgeSlider("", std::move(youngest), std::move(oldest), std::move(text));
    slider.placedAs = "SliderAge_mc";
    return slider;
}

Slider proposerAgeSlider(std::string name, Range range, std::string text) {
    return {.name = std::move(name),
            .range = std::move(range),
            .text = std::move(text),
            .value = MyGlobals.ProposerAge,
            .thumbX = MyGlobals.ProposerAgeThumbX};
}

}  // namespace kavozel
