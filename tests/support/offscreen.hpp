#pragma once

#include "window/painter.hpp"

namespace kavozel {

// The window's own painter, with Qt started so as to need no display.
Painter& offscreenPainter();

// Whether two pictures differ by no more than the smoothing of their edges.
bool alike(const QImage& a, const QImage& b);

}  // namespace kavozel
