#pragma once

#include "host/kit/page.hpp"

namespace kavozel {

// A card that stands for a page: its title, and a line on what it is for.
Element& addTile(Element& parent, const Rect& rect, const std::string& title, const std::string& blurb);

// The place of one tile in a grid that fills an area.
Rect gridCell(const Rect& area, int columns, int rows, int index);

// A page that lists the plans whose parent it is.
void categoryPage(Page& page);

}  // namespace kavozel
