#pragma once

#include <string>
#include <vector>

#include "host/kit/slider_row.hpp"
#include "support/limits.hpp"

namespace kavozel {

// A slider or stepper that stops at the edge of what the plan allows, and what the wording says of it.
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

inline Limit::Work moveTo(const std::string& row) {
    return [row](Adviser& adviser, double value) {
        if (dynamic_cast<SliderRow*>(adviser.row(row)))
            slideTo(row)(adviser, value);
        else
            stepTo(row)(adviser, value);
    };
}

template <std::size_t count>
std::vector<Limit> limitsOf(const Edge (&edges)[count]) {
    std::vector<Limit> limits;
    for (const Edge& each : edges) {
        limits.push_back({.page = each.page,
                          .rule = each.row + " stops at " + plainText(each.edge),
                          .setting = each.setting,
                          .work = moveTo(each.row),
                          .inside = each.edge,
                          .outside = each.beyond,
                          .read = shownValue(each.row),
                          .atInside = plainText(each.edge),
                          .atOutside = plainText(each.edge),
                          .wording = each.wording,
                          .wordingIn = each.wordingIn,
                          .channel = each.channel});
    }
    return limits;
}

// The key features of a plan, as a fresh page shows them.
inline std::string keyFeaturesOf(const std::string& page) {
    Adviser adviser(page);
    return popupText(adviser, "Key features");
}

}  // namespace kavozel
