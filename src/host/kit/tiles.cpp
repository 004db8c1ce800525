#include "host/kit/tiles.hpp"

#include <cmath>

#include "widgets/artwork.hpp"

namespace kavozel {

Element& addTile(Element& parent, const Rect& rect, const std::string& title, const std::string& blurb) {
    constexpr double margin = 20;
    constexpr double arrow = 20;
    constexpr double arrowGap = 14;
    Element& tile = parent.add(rect, theme::tile);
    const double titleWidth = rect.width - 2 * margin - arrow - arrowGap;
    // A title too long for its line goes on two in its own size, rather than into smaller type than the
    // others, or up against the arrow.
    const bool twoLines = roughWidth(title, theme::heading.size) > titleWidth;
    const double titleHeight = twoLines ? 48 : 28;
    tile.add({margin, 16, titleWidth, titleHeight}, twoLines ? theme::wrappedHeading : theme::heading, title);
    drawIcon(tile.add({rect.width - margin - arrow, 20, arrow, arrow}, theme::accentInk), Icon::forward);
    tile.add({margin, 20 + titleHeight, rect.width - 2 * margin, rect.height - 24 - titleHeight},
             theme::blurb, blurb);
    return tile;
}

Rect gridCell(const Rect& area, int columns, int rows, int index) {
    constexpr double gap = 14;
    const double across = std::floor((area.width + gap) / columns);
    const double down = std::floor((area.height + gap) / rows);
    const int row = index / columns;
    return {area.x + index % columns * across, area.y + row * down, across - gap, down - gap};
}

void categoryPage(Page& page) {
    std::vector<const Route*> plans;
    for (const Route& route : page.navigator().routes()) {
        if (route.parent == page.route().label && !route.blurb.empty()) plans.push_back(&route);
    }
    const int columns = plans.size() > 15 ? 4 : 3;
    int index = 0;
    for (const Route* plan : plans) {
        page.leadTo(addTile(page.body(), gridCell(bodyRect, columns, 5, index++), plan->title, plan->blurb),
                    plan->label);
    }
}

}  // namespace kavozel
