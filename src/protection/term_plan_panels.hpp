#pragma once

#include "protection/term_option_set.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The panels in which the plain term plans are alike.
namespace kavozel {

Stepper sumAssuredStepper(std::string name, std::string text = "SumAssured_txt");
Stepper addlSumStepper(std::string name, std::string text, std::optional<Quantity> ceiling);

// "Option 1", "Option 2" and so on, each listed with its meaning.
Choice numberedOptions(std::string name, std::string text, FieldRef value, int count,
                       const Action& then = {});

// A policy-term slider whose every move marks the rider's largest premium as out of date.
Slider riderTermSlider(std::string name, std::string placedAs, FieldRef thumbX, FieldRef calculated);

// A set that bounds the shared policy term, on the slider and panel of the plan with this code.
TermOptionSet boundingSet(std::string name, const std::string& code, FieldRef storedText);

}  // namespace kavozel
