/*
 * Builds a JSON picture of the program at one moment. snapshot walks the page on the robot's stage
 * and has describe turn the chosen elements into objects, while changedFields compares the global
 * record with a newly made one.
 */
#include "state.hpp"

#include <QJsonArray>
#include <cmath>

#include "headless/lookup.hpp"
#include "headless/offscreen.hpp"

namespace kavozel {
namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

QJsonObject changedFields() {
    static const Record fresh;
    QJsonObject fields;
    for (const std::string& name : fieldsChangedSince(fresh)) {
        const Value value = fieldNamed(name).get();
        const double number = value;
        // JSON has no NaN or infinity, so a number that is not finite becomes null. A value that
        // is not a number goes out as its text.
        fields[toQt(name)] = !value.isNumber()       ? QJsonValue(toQt(value.text()))
                             : std::isfinite(number) ? QJsonValue(number)
                                                     : QJsonValue();
    }
    return fields;
}

bool clipped(const Element& element) {
    const Style& style = element.look();
    // Text is laid out last, so the offscreen painter is called on only for an element that passes
    // the tests before it.
    return element.shown() && !element.text.empty() && style.ink &&
           !offscreenPainter().typesetter().set(element.text, style, element.rect).fits;
}

QJsonObject describe(Element& element, const Robot& robot) {
    const Rect rect = element.canvasRect();
    QJsonObject entry{{"path", toQt(element.path())},
                      {"rect", QJsonArray{rect.x, rect.y, rect.width, rect.height}}};
    // Writes a key only when its value departs from the usual one: an entry without "opacity" has
    // opacity 1.
    const auto unless = [&entry](const QJsonValue& usual, const char* key, const QJsonValue& value) {
        if (value != usual) entry[key] = value;
    };
    // Indexed by the numeric value of Takes, so the order here must match its enumerators.
    constexpr const char* inputs[] = {"", "click", "drag", "type"};
    unless("", "class", toQt(element.className));
    unless(true, "visible", element.visible);
    unless(1, "opacity", element.opacity);
    unless(true, "shown", element.shown());
    unless(1, "page", element.page());
    unless("", "label", toQt(element.pageLabel()));
    unless("", "text", toQt(element.text));
    unless(0, "x", element.x);
    unless("", "takes", inputs[static_cast<int>(robot.takes(element))]);
    unless(false, "clipped", clipped(element));
    return entry;
}

}  // namespace

QJsonObject snapshot(const Robot& robot) {
    QJsonArray elements;
    robot.stage().page().visit([&](Element& element) {
        // A named element is listed even while hidden, an unnamed one only when it shows text.
        if (!element.name.empty() || (!element.text.empty() && element.shown()))
            elements.append(describe(element, robot));
    });
    return {{"record", changedFields()}, {"elements", elements}};
}

}  // namespace kavozel
