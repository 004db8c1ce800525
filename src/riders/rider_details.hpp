#pragma once

#include "riders/rider_block.hpp"
#include "widgets/dialog.hpp"

namespace kavozel {

Dialog Riders_DetPopup_mc_281();
Dialog Riders_TTI_DetPopup_mc_668();

// Fills the line of the table whose fields' names begin with this stem; with dashes, unless the part is
// taken.
void fillRiderLine(Element& table, const HostScreen& host, const std::string& stem, const RiderPart& part);

}  // namespace kavozel
