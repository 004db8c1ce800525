#pragma once

#include <optional>

namespace kavozel {

int currentYear();

// Stops the clock in a year, or with no year lets it run again.
void setCurrentYear(std::optional<int> year);

}  // namespace kavozel
