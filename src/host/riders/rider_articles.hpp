#pragma once

#include "riders/rider_block.hpp"
#include "widgets/info.hpp"

namespace kavozel {

// The wording of a rider's tooltip.
Article aboutRider(const RiderKind& kind);

}  // namespace kavozel
