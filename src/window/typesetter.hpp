#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <map>
#include <unordered_map>

#include "display/scene.hpp"

namespace kavozel {

// A text laid out for its rectangle.
struct Setting {
    QList<QGlyphRun> glyphs;
    Rect extent;  // within the rectangle
    double size = 0;
    bool fits = true;
};

// Lays texts out, and remembers the recent ones.
class Typesetter {
public:
    // Valid until the next call.
    const Setting& set(const std::string& text, const Style& style, const Rect& rect);
    double caretOffset(const Shape& field);

private:
    struct Key {
        std::string text;
        const Style* style;
        double width;
        double height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<std::string>{}(key.text); }
    };

    const QFont& font(double size, Weight weight);
    Setting layOut(const Key& key, double size);

    std::map<std::pair<double, Weight>, QFont> fonts_;
    std::unordered_map<Key, Setting, KeyHash> settings_;
};

}  // namespace kavozel
