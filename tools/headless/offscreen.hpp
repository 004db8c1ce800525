#pragma once

#include "window/painter.hpp"

namespace kavozel {

// The window's own painter, with Qt started so as to need no display.
Painter& offscreenPainter();

}  // namespace kavozel
