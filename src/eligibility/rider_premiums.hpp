#pragma once

#include "widgets/dialog.hpp"

namespace kavozel {

// A line of the rider-premium entry.
struct RiderPremium {
    const char* label;
    const char* field;
    FieldRef stored;
    int minimum = 0;
    const char* subject = "";  // of the message that refuses less
};

// In the order in which Save tests them.
std::vector<RiderPremium> riderPremiums();

// A field for a premium in whole rupees.
Element& addPremiumEntry(Element& parent, std::string name, Rect rect);

Dialog TotalRiderPrem_MC_1336();

}  // namespace kavozel
