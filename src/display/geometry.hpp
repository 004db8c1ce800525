#pragma once

#include <algorithm>

namespace kavozel {

// Wider than a double, so that a position survives the trip into canvas units and back unchanged.
struct Point {
    long double x = 0;
    long double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    constexpr bool overlaps(const Rect& r) const {
        return x < r.right() && r.x < right() && y < r.bottom() && r.y < bottom();
    }
    constexpr Rect united(const Rect& r) const {
        const double left = std::min(x, r.x);
        const double top = std::min(y, r.y);
        return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
    }
};

// Everything is laid out on this canvas, which the window scales to its own size.
inline constexpr Rect canvas{0, 0, 1280, 800};

// The least width and height of anything that a finger must hit.
inline constexpr double targetSize = 44;

}  // namespace kavozel
