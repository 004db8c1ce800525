#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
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
    QStringList lines;  // as broken, for a reader of the text
};

// Lays texts out, and remembers the recent ones.
class Typesetter {
public:
    // Valid until the next call.
    const Setting& set(const std::string& text, const Style& style, const Rect& rect);
    double caretOffset(const Shape& field);
    void forget() { settings_.clear(); }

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

    struct Face {
        QFont font;
        QRawFont raw;
        double digitWidth;
    };

    const Face& face(double size, Weight weight);
    Setting layOut(const Key& key, double size);
    Setting layOutFigure(const Key& key, double size);

    std::map<std::pair<double, Weight>, Face> faces_;
    std::unordered_map<Key, Setting, KeyHash> settings_;
};

}  // namespace kavozel
