#pragma once

#include <cstdint>

namespace kavozel {

// 0xAARRGGBB; 0 paints nothing.
using Colour = std::uint32_t;

enum class Weight { regular = 400, semibold = 600, bold = 700 };
enum class Align { left, centre, right };

// What a text does with the width of its rectangle.
enum class Flow {
    line,       // stays on one line
    shrinking,  // stays on one line, in smaller type if it must
    wrapped,    // breaks into lines, centred vertically
    paragraph,  // breaks into lines, from the top
};

// How an element is painted: its box, then its text and strokes in ink.
struct Style {
    Colour fill = 0;
    Colour overFill = 0;
    Colour pressedFill = 0;
    Colour border = 0;
    double borderWidth = 1;
    double radius = 0;
    bool shadow = false;

    Colour ink = 0;
    double size = 16;
    Weight weight = Weight::regular;
    Align align = Align::left;
    Flow flow = Flow::line;
    double padding = 0;

    double strokeWidth = 2;
    bool dashed = false;
};

// The height of a line, in type sizes.
inline constexpr double lineSpacing = 1.22;
inline constexpr double paragraphSpacing = 1.45;

inline constexpr double disabledOpacity = 0.4;

// How far a shadow reaches beyond its box.
inline constexpr double shadowReach = 24;

}  // namespace kavozel
