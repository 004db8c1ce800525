#pragma once

#include "host/kit/form.hpp"

// What the four unit-linked plans have in common, apart from their funds.
namespace kavozel {

// The header, and the first tab with the age of an adult or by the plan's own slider.
void beginUnitLinkedPlan(Form& form, Info keyFeatures, std::vector<Section> ownFeatures, Slider age);
Slider adultAgeSlider();

bool paysOnce();
// A single premium is a paying term of 1, whatever the picker last held.
void storeSinglePay(Value& termText);

// The premium, and the life cover as a multiple of it.
void addPremiumAndMultiple(Form& form);

// The policy in the record, in funds of this yearly charge. Its illustration says where it is invested, as
// in "in Fund Cedar" or "35% in Holly and 65% in Aspen".
Quote unitLinkedQuote(double charge, const std::string& funds);

}  // namespace kavozel
