/*
 * Declares two rider choice pop-ups, each returned as a complete Choice.
 */
#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

Choice PopUpRiderADDL_WOPP_MC_1197();
Choice PopUpRiderNoTerm_MC_617();

}  // namespace kavozel
