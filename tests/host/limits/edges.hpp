#pragma once

#include <string>
#include <vector>

#include "support/limits.hpp"

namespace kavozel {

// A slider or stepper that stops at the edge of what the plan allows, and what the wording says of it:
// a table of these is shorter than one of whole limits.
struct Edge {
    std::string page;
    std::string row;
    double edge;
    double beyond;
    std::string wording = "";
    Limit::Setting setting = {};
    std::string wordingIn = "Key features";
    const char* channel = "Agency";
};

template <std::size_t count>
std::vector<Limit> limitsOf(const Edge (&edges)[count]) {
    std::vector<Limit> limits;
    for (const Edge& each : edges) {
        limits.push_back(stopsAt({.page = each.page,
                                  .rule = each.row + " stops at " + plainText(each.edge),
                                  .row = each.row,
                                  .setting = each.setting,
                                  .inside = each.edge,
                                  .outside = each.beyond,
                                  .wording = each.wording,
                                  .wordingIn = each.wordingIn,
                                  .channel = each.channel}));
    }
    return limits;
}

// The key features of a plan, as a fresh page shows them.
inline std::string keyFeaturesOf(const std::string& page) {
    Adviser adviser(page);
    return popupText(adviser, "Key features");
}

}  // namespace kavozel
