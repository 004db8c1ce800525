#pragma once

#include "widgets/dialog.hpp"

namespace kavozel {

// The label of the rider page.
inline constexpr const char* riderPageLabel = "KelvaTovraSup04";

Dialog WOP_YN_PopUp_mc_415();

// Under single pay, and where the plan covers critical illness itself.
bool illnessWaiverLocked();

}  // namespace kavozel
