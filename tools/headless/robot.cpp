/*
 * Turns a dotted path into an element on the stage's current page, and the element into a point on
 * the canvas where input is sent. click, drag and type all go through press, whose checks come
 * before any input, so a refused press leaves the stage untouched. takes and controls only ask
 * what input would arrive and send none.
 */
#include "headless/robot.hpp"

#include <stdexcept>

namespace kavozel {
namespace {

// A thumb's slide is added last and in full precision, so that a drag can be exact.
Point centreOf(const Element& element, double slide) {
    const Rect parent = element.parent()->canvasRect();
    // With a parent at 100, an offset of 10 and a width of 20, the centre rests at 120; a slide of
    // 30 puts it at 150.
    const long double resting = parent.x + element.rect.x + element.rect.width / 2;
    return {resting + slide, parent.y + element.rect.y + element.rect.height / 2};
}

// A disabled ancestor disables everything beneath it.
bool enabled(const Element& element) {
    return element.enabled && (!element.parent() || enabled(*element.parent()));
}

[[noreturn]] void fail(std::string_view path, const char* why) {
    throw std::runtime_error(std::string(path) + why);
}

}  // namespace

Element& Robot::find(std::string_view path) const {
    const std::string_view name = path.substr(path.rfind('.') + 1);
    Element* found = nullptr;
    stage_.page().visit([&](Element& element) {
        if (name.empty() || element.name != name || element.path() != path) return;
        // A later match replaces a hidden one but never a shown one, so the first shown match
        // wins, or the last match if all are hidden.
        if (!found || !found->shown()) found = &element;
    });
    if (!found) fail(path, " does not exist");
    return *found;
}

void Robot::press(std::string_view path) {
    const Element& element = find(path);
    const Point centre = centreOf(element, element.x);
    const Element* target = stage_.hit(centre);
    // The hit may land on a part of the element or on something that encloses it; anything else is
    // covering it.
    const bool uncovered = target && (target->within(element) || element.within(*target));
    if (!element.shown() || !enabled(element) || !uncovered) fail(path, " is out of the pointer's reach");
    down(centre);
}

void Robot::click(std::string_view path) {
    press(path);
    release();
}

void Robot::drag(std::string_view slider, double x) {
    const std::string thumb = std::string(slider) + ".thumb";
    press(thumb);
    // x is the slide to reach, not a distance: a thumb at slide 30 dragged to 50 moves the pointer
    // by 20.
    move(centreOf(find(thumb), x));
    release();
}

void Robot::type(std::string_view field, std::string_view text) {
    if (find(field).takes != Takes::type) fail(field, " is not editable");
    click(field);
    // Empties the field first, so the new text replaces the old. The length is read once, after
    // the click.
    for (std::size_t left = find(field).text.size(); left > 0; --left) stage_.key(Key::backspace);
    for (const char& character : text) stage_.type({&character, 1});
}

void Robot::frames(int count) {
    for (int frame = 0; frame < count; ++frame) stage_.frame();
}

Point Robot::grip(Element& element) {
    const Element& held = element.takes == Takes::drag ? element.child("thumb") : element;
    return centreOf(held, held.x);
}

Takes Robot::takes(Element& element) const {
    if (element.takes == Takes::nothing || !element.shown()) return Takes::nothing;
    const Element* target = stage_.hit(grip(element));
    // Stricter than press: a hit on an enclosing element does not count.
    return target && target->within(element) ? element.takes : Takes::nothing;
}

std::vector<Element*> Robot::controls() const {
    std::vector<Element*> found;
    stage_.page().visit([&](Element& element) {
        if (takes(element) != Takes::nothing) found.push_back(&element);
    });
    return found;
}

}  // namespace kavozel
