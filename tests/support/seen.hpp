#pragma once

#include "host/app.hpp"

namespace kavozel {

// All that the adviser sees and holds, and the record behind it, a line each; a fault's notice aside,
// which says only that a fault was caught.
std::vector<std::string> seen(App& app);

}  // namespace kavozel
