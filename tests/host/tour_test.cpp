#include "support/tour.hpp"

#include <gtest/gtest.h>

#include "host/routes.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

TEST(Tour, ReachesEveryPageAndPanelWorksEveryControlAndCallsEveryOperation) {
    constexpr int mostRounds = 40;
    Tour tour;
    for (int round = 0; round < mostRounds && !tour.missing().empty(); ++round) {
        for (const Route& route : allRoutes()) {
            if (!route.extends && pageWanted(route.label)) tour.explore(route);
        }
    }
    // On a few pages only, it is their panels' controls that count.
    const bool everywhere = !std::getenv("PAGES");
    for (const std::string& left : tour.missing()) {
        if (everywhere || (left.find('.') != std::string::npos && !left.starts_with("KavoZel_Menu"))) {
            ADD_FAILURE() << left << " was never reached";
        }
    }
}

}  // namespace
}  // namespace kavozel
