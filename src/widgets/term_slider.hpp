#pragma once

#include "widgets/slider.hpp"

namespace kavozel {

// The shared policy term, from PT_Min to PT_Max.
Slider policyTermSlider(std::string name, std::string placedAs = "");

// The same for a page whose plan has no panel for it, under the name by which term choices reset it.
Slider hostPolicyTermSlider(std::string placedAs);

// The premium-paying term, from MinPPT to MaxPPT. `onMove` derives the policy term from it.
Slider payingTermSlider(std::string name, std::function<void(HostScreen&, Drag)> onMove);

// Shows and stores a policy term, and makes it the lowest that the policy-term slider offers.
void setShortestPolicyTerm(HostScreen& host, double years);

// Shows and stores a policy term, and sends the thumb of SliderPolicyTerm_mc to its left end.
void restartPolicyTerm(HostScreen& host, double years);

}  // namespace kavozel
