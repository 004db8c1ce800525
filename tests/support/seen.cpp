/*
 * Writes the state of the app as lines of text that can be compared between two moments or runs.
 * Record fields that differ from a new record come first, then the pointer, then the shown
 * elements with their place, width and state.
 */
#include "support/seen.hpp"

#include "headless/lookup.hpp"
#include "record/numbers.hpp"

namespace kavozel {

std::vector<std::string> seen(App& app) {
    std::vector<std::string> lines;
    for (const std::string& field : fieldsChangedSince(Record()))
        lines.push_back(field + " " + fieldNamed(field).get().text());
    const Stage::Hand hand = app.stage().hand();
    lines.push_back("pointer " + plainText(static_cast<double>(hand.at.x)) + "," +
                    plainText(static_cast<double>(hand.at.y)) + (hand.held ? " held" : ""));
    app.stage().page().visit([&](const Element& element) {
        // The fault's notice is left out, so that a state with it equals the same state without
        // it.
        if (!element.shown() || element.name == "Fault_txt") return;
        const Rect rect = element.canvasRect();
        std::string line = element.path() + " " + element.text + " " + plainText(rect.x) + "," +
                           plainText(rect.y) + " " + plainText(rect.width);
        if (element.pressed) line += " pressed";
        if (element.over) line += " over";
        if (element.focused) line += " focused at " + std::to_string(element.caret);
        lines.push_back(line);
    });
    return lines;
}

}  // namespace kavozel
