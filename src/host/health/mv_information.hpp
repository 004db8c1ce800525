#pragma once

#include "host/kit/page.hpp"

namespace kavozel {

// The tooltips of the family health plan, for the rows that they explain.
struct FamilyTips {
    Popup& diagnostics;
    Popup& hospitalRestoration;
    Popup& surgicalRestoration;
    Popup& survivalPeriod;
};

// Adds the key features, the disclaimer and the tooltip that no row has to the header, and places the
// other tooltips.
FamilyTips addFamilyInformation(Page& page);

}  // namespace kavozel
