#pragma once

#include <optional>

namespace kavozel {

int currentYear();

// Stops the clock in a year, or with no year lets it run again.
void setCurrentYear(std::optional<int> year);
// The year in which the clock stands stopped, if it does.
std::optional<int> stoppedYear();

}  // namespace kavozel
