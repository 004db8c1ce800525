/*
 * Declares the builder of the main menu, access rules included.
 */
#pragma once

#include "widgets/menu.hpp"

namespace kavozel {

Menu KavoZel_Menu_MC_57();

}  // namespace kavozel
