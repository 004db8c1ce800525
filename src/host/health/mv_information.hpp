#pragma once

#include "host/kit/page.hpp"

namespace kavozel {

// The tooltips of the family health plan, for the rows that they explain.
struct FamilyTips {
    Popup& diagnostics;
    Popup& hospitalRestoration;
    Popup& overseas;
    Popup& surgicalRestoration;
    Popup& survivalPeriod;
};

// Adds the key features and the disclaimer to the header, and places the tooltips.
FamilyTips addFamilyInformation(Page& page);

}  // namespace kavozel
