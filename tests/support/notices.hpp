#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/adviser.hpp"

namespace kavozel {

// A notice that an input leaves: the page, how the adviser brings it, the line on which it stands, what it
// must say and what it must not; in the agency's channel unless another is named.
struct LeftNotice {
    std::string page;
    std::string where;
    std::function<void(Adviser&)> reach;
    std::string shows;
    std::string never;
    const char* channel = "Agency";
    std::string line = "errorMsg_txt";
    // The row that the input works, and the rows that it brings with it, which the notice need not name.
    std::string input = "Entry age";
    std::vector<std::string> brings;
};

// Chooses each option in turn, then takes the entry age to the one given.
std::function<void(Adviser&)> choosingThenAt(std::vector<std::pair<std::string, std::string>> choices,
                                             double age);

// Every kind of notice that the pages leave, each brought once.
const std::vector<LeftNotice>& leftNotices();

}  // namespace kavozel
