#pragma once

#include "display/element.hpp"

namespace kavozel {

// An element as it is to be painted now.
struct Shape {
    const Element* element;
    const Style* style;
    Rect rect;  // on the canvas
    Colour fill;
    double opacity;

    // All that painting it may touch.
    Rect reach() const;
};

// The shown elements that paint anything, from back to front.
using Scene = std::vector<Shape>;
Scene sceneOf(const Element& page);

// Finds what must be repainted by comparing each scene with the one before.
class Damage {
public:
    std::vector<Rect> since(const Scene& scene);

private:
    struct Print {
        std::size_t hash;
        Rect reach;
        bool operator<(const Print& other) const { return hash < other.hash; }
    };

    std::vector<Print> last_;
};

}  // namespace kavozel
