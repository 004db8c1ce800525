/*
 * Composes the standard controls and the dialog frame out of plain Elements. Icon buttons, tabs
 * and toggles all go through addButton, so each is a named child of its parent; the two-page ones
 * then set what page 2 looks like. drawDialog has to come before addCloseButton, which takes its
 * place from the width that drawDialog sets.
 */
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// Around the icon's centre.
std::vector<Stroke> strokesOf(Icon icon) {
    // Offsets from the centre, with y growing downwards. Each inner list is one stroke, so the
    // check is a single line through three points.
    switch (icon) {
        case Icon::menu: return {{{-8, -7}, {8, -7}}, {{-8, 0}, {8, 0}}, {{-8, 7}, {8, 7}}};
        case Icon::back: return {{{6, 0}, {-6, 0}}, {{-1, -5}, {-6, 0}, {-1, 5}}};
        case Icon::forward: return {{{-6, 0}, {6, 0}}, {{1, -5}, {6, 0}, {1, 5}}};
        case Icon::down: return {{{-5, -3}, {0, 2}, {5, -3}}};
        case Icon::check: return {{{-5, 0}, {-2, 4}, {5, -4}}};
        case Icon::close: return {{{-6, -6}, {6, 6}}, {{6, -6}, {-6, 6}}};
        case Icon::plus: return {{{-6, 0}, {6, 0}}, {{0, -6}, {0, 6}}};
        case Icon::minus: return {{{-6, 0}, {6, 0}}};
    }
    return {};
}

}  // namespace

Element& drawIcon(Element& element, Icon icon) {
    element.strokes = strokesOf(icon);
    // Moves the strokes into the element's own coordinates: in a 48 by 48 element, (-8, -7)
    // becomes (16, 17). They do not follow a later change of size, so the element needs its final
    // size first.
    for (Stroke& stroke : element.strokes) {
        for (Point& point : stroke)
            point = {point.x + element.rect.width / 2, point.y + element.rect.height / 2};
    }
    return element;
}

Element& addButton(Element& parent, std::string name, Rect rect, std::string label, const Style& style) {
    return parent.add(rect, style, std::move(label)).named(std::move(name));
}

Element& addIconButton(Element& parent, std::string name, Rect rect, Icon icon, const Style& style) {
    return drawIcon(addButton(parent, std::move(name), rect, "", style), icon);
}

Element& addTab(Element& parent, std::string name, Rect rect, std::string label) {
    Element& tab = addButton(parent, std::move(name), rect, std::move(label), theme::tab);
    tab.secondPageStyle = &theme::chosenTab;
    return tab;
}

Element& addToggle(Element& parent, std::string name, Rect rect) {
    Element& toggle = addButton(parent, std::move(name), rect, "", theme::overlayButton);
    // Both grooves share this place and the page picks one. The 22 wide knob keeps 3 clear of the
    // edge: at x 23 it ends at 45 of 48.
    const Rect groove{(rect.width - 48) / 2, (rect.height - 28) / 2, 48, 28};
    toggle.add(groove, theme::toggleOn).onlyOnPage(1).add({23, 3, 22, 22}, theme::knob);
    toggle.add(groove, theme::toggleOff).onlyOnPage(2).add({3, 3, 22, 22}, theme::knob);
    return toggle;
}

Element& addEntry(Element& parent, std::string name, Rect rect, std::string accepts, std::size_t maxLength) {
    Element& entry = parent.add(rect, theme::entry).named(std::move(name));
    entry.takes = Takes::type;
    entry.solid = true;
    entry.accepts = std::move(accepts);
    entry.maxLength = maxLength;
    return entry;
}

Element& drawDialog(Element& panel, double width, double height, std::string title) {
    panel.rect = {(canvas.width - width) / 2, (canvas.height - height) / 2, width, height};
    panel.style = &theme::popup;
    panel.solid = true;
    // The title stops 10 short of the close button, which starts at width - 22 - targetSize.
    return panel.add({dialogMargin, 22, width - 2 * dialogMargin - targetSize, targetSize}, theme::title,
                     std::move(title));
}

Element& addCloseButton(Element& dialog, std::string name) {
    return addIconButton(dialog, std::move(name),
                         {dialog.rect.width - 22 - targetSize, 22, targetSize, targetSize}, Icon::close);
}

double roughWidth(std::string_view text, double size) {
    // Counts bytes, not characters: ten bytes at size 20 give 112.
    return 0.56 * size * static_cast<double>(text.size());
}

std::string instanceName(std::string_view className) {
    // "Panel_12" gives "Panel", while "Yr5" stays whole because no underscore precedes its digits.
    const std::size_t last = className.find_last_not_of("0123456789");
    const bool numbered = last != std::string_view::npos && className[last] == '_';
    return std::string(numbered ? className.substr(0, last) : className);
}

}  // namespace kavozel
