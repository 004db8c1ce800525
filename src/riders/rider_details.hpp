#pragma once

#include "riders/rider_block.hpp"
#include "widgets/dialog.hpp"

namespace kavozel {

// Without the riders that add to the life cover, and with them.
Dialog Riders_DetPopup_mc_281();
Dialog Riders_TTI_DetPopup_mc_668();

// On the term plan, a note of the life cover with its term rider may stand over the table, and closing the
// table hides it too.
inline constexpr const char* lifeCoverNote = "TermRider_mc";
bool hidesLifeCoverNote();

// Fills the line of the table whose fields' names begin with this stem; with dashes, unless the part is
// taken.
void fillRiderLine(Element& table, const HostScreen& host, const std::string& stem, const RiderPart& part);

}  // namespace kavozel
