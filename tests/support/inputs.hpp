#pragma once

#include <functional>

#include "support/adviser.hpp"

namespace kavozel {

// The settings that take a row from one end to the other: a slider to both ends and its middle, a
// stepper down and up, a choice to each of its options.
std::vector<std::function<void()>> settingsOf(Adviser& adviser, const std::string& label);

// The paths of the page's tabs, or one empty path where it has none.
std::vector<std::string> tabsOf(Adviser& adviser);

// The labels of the rows that can be worked on a tab, or on a page without tabs.
std::vector<std::string> labelsOn(Adviser& adviser, const std::string& tab);

}  // namespace kavozel
