/*
 * Lays cards out over a grid of equal cells and builds category pages from them. addTiles measures
 * all the titles before it adds a card, because one title that wraps moves the blurb down on every
 * card. categoryPage turns the routes below its page into cards and then links each card to its
 * route by position, so plans, tiles and the added elements must stay in the same order.
 */
#include "host/kit/tiles.hpp"

#include <algorithm>
#include <cmath>

#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double margin = 20;
constexpr double arrow = 20;
constexpr double arrowGap = 14;
constexpr double oneLineTitle = 28;
constexpr double twoLineTitle = 48;

// The margins on both sides, the arrow and its gap come off: a tile 300 wide leaves 226.
double titleWidth(double tileWidth) { return tileWidth - 2 * margin - arrow - arrowGap; }

// A title too long for its line goes on two in its own size, rather than into smaller type than the
// others, or up against the arrow.
bool wraps(const std::string& title, double tileWidth) {
    return roughWidth(title, theme::heading.size) > titleWidth(tileWidth);
}

// The title's box follows its own length, while titleRoom is shared by the whole grid and places
// the blurb. Whatever the room, the blurb ends 4 above the tile's lower edge.
Element& addTile(Element& parent, const Rect& rect, const Tile& text, double titleRoom) {
    Element& tile = parent.add(rect, theme::tile);
    const bool twoLines = wraps(text.title, rect.width);
    tile.add({margin, 16, titleWidth(rect.width), twoLines ? twoLineTitle : oneLineTitle},
             twoLines ? theme::wrappedHeading : theme::heading, text.title);
    drawIcon(tile.add({rect.width - margin - arrow, 20, arrow, arrow}, theme::accentInk), Icon::forward);
    tile.add({margin, 20 + titleRoom, rect.width - 2 * margin, rect.height - 24 - titleRoom}, theme::blurb,
             text.blurb);
    return tile;
}

}  // namespace

std::vector<Element*> addTiles(Element& parent, const Rect& area, int columns, int rows,
                               const std::vector<Tile>& tiles) {
    const double width = gridCell(area, columns, rows, 0).width;
    const bool anyWraps =
        std::ranges::any_of(tiles, [width](const Tile& tile) { return wraps(tile.title, width); });
    std::vector<Element*> added;
    for (const Tile& tile : tiles) {
        // Taken before the card is added, so the first card gets cell 0.
        const int index = static_cast<int>(added.size());
        added.push_back(&addTile(parent, gridCell(area, columns, rows, index), tile,
                                 anyWraps ? twoLineTitle : oneLineTitle));
    }
    return added;
}

// One gap is added to the area because the last cell has none after it. A width of 900 in 3
// columns gives floor(914 / 3) = 304 from cell to cell, and cells 290 wide. Index 4 falls in the
// second row, second column. Rounding down keeps the cells on whole steps and within the area.
Rect gridCell(const Rect& area, int columns, int rows, int index) {
    constexpr double gap = 14;
    const double across = std::floor((area.width + gap) / columns);
    const double down = std::floor((area.height + gap) / rows);
    const int row = index / columns;
    return {area.x + index % columns * across, area.y + row * down, across - gap, down - gap};
}

void categoryPage(Page& page) {
    std::vector<const Route*> plans;
    std::vector<Tile> tiles;
    for (const Route& route : page.navigator().routes()) {
        // A route without a blurb gets no card, even below this page.
        if (route.parent != page.route().label || route.blurb.empty()) continue;
        plans.push_back(&route);
        tiles.push_back({route.title, route.blurb});
    }
    // Five rows of 3 columns hold 15 plans; a sixteenth calls for the fourth column, which makes
    // room for 20.
    const int columns = plans.size() > 15 ? 4 : 3;
    const std::vector<Element*> added = addTiles(page.body(), bodyRect, columns, 5, tiles);
    for (std::size_t i = 0; i < plans.size(); ++i) page.leadTo(*added[i], plans[i]->label);
}

}  // namespace kavozel
