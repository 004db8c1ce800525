/*
 * Declares the builder of the pop-up that picks a channel.
 */
#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

Choice PopUpChannel_mc_6();

}  // namespace kavozel
