#pragma once

namespace kavozel {

// The time that a fault costs to put the page back after long work of many kinds on one plan, and what
// the net keeps for it; whether each is within its limit.
bool measureFaultNet();

}  // namespace kavozel
