#pragma once

#include "host/kit/page.hpp"

namespace kavozel {

// A card that stands for a page: its title, and a line on what it is for.
struct Tile {
    std::string title;
    std::string blurb;
};

// Lays the tiles out in order over a grid that fills the area. Every title gets the room of the longest,
// one line or two in its own size, so that the lines beneath them all start level.
std::vector<Element*> addTiles(Element& parent, const Rect& area, int columns, int rows,
                               const std::vector<Tile>& tiles);

// The place of one tile in a grid that fills an area.
Rect gridCell(const Rect& area, int columns, int rows, int index);

// A page that lists the plans whose parent it is.
void categoryPage(Page& page);

}  // namespace kavozel
