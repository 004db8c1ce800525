/*
 * Implements the form rows that show a text, a button or a set of tabs. In these rows replay
 * brings the state up to date, while arrangeControl places the elements in the slot and returns
 * the area left beside them.
 */
#include "host/kit/plain_rows.hpp"

#include <cmath>

#include "host/kit/form.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

ReadoutRow::ReadoutRow(Form& form, Phrase label, const std::string& field, Phrase text)
    : Row(form, std::move(label)), field_(form.field(field)), text_(std::move(text)) {}

void ReadoutRow::replay() {
    // Without a phrase the text stays as a panel wrote it.
    if (text_) field_.text = text_().text();
}

Rect ReadoutRow::arrangeControl(const Slot& slot) {
    // A bare term or age, to 100, keeps its unit close by.
    if (!field_.text.empty() && field_.text.size() <= 3) {
        Rect figure = slot.control;
        // A text of two characters gets 26, and the returned area starts at its right edge.
        figure.width = 13 * static_cast<double>(field_.text.size());
        claim(field_, figure, theme::readout);
        return {figure.right(), figure.y + 1, slot.aside.width, figure.height};
    }
    if (label().empty()) {
        claim(field_, slot.label.united(slot.control), theme::heading);
    } else {
        claim(field_, slot.control, theme::readout);
    }
    return slot.aside;
}

ButtonRow::ButtonRow(Form& form, Phrase label, std::string name, Phrase caption, std::function<void()> action)
    : Row(form, std::move(label)),
      button_(addButton(control_, std::move(name), {}, "")),
      caption_(std::move(caption)) {
    button_.onClick("Click", std::move(action));
}

Rect ButtonRow::arrangeControl(const Slot& slot) {
    button_.rect = slot.control;
    button_.text = caption_().text();
    return slot.aside;
}

void TabRow::add(const std::string& caption, Condition offered) {
    Element& tab = addTab(control_, "Tab" + buttonName(caption), {}, caption);
    // count() is taken before the tab is stored, so the first tab gets 0.
    tab.onClick("Click", [this, index = count()] { kept_.current = index; });
    tabs_.push_back({&tab, std::move(offered)});
}

// Steps back to the nearest offered tab on the left, and stops at the first even if that one is
// not offered.
void TabRow::replay() {
    while (kept_.current > 0 && !offered(kept_.current)) --kept_.current;
}

Rect TabRow::arrangeControl(const Slot& slot) {
    constexpr double gap = 6;
    int shown = 0;
    for (int tab = 0; tab < count(); ++tab) shown += offered(tab) ? 1 : 0;
    // A width of 900 puts five tabs 180 apart, and four tabs 200 apart rather than 225.
    const double pitch = std::min(200.0, std::floor((slot.aside.right() - slot.label.x) / shown));
    double x = slot.label.x;
    for (int tab = 0; tab < count(); ++tab) {
        Element& button = *tabs_[tab].panel;
        button.visible = offered(tab);
        button.showPage(tab == kept_.current ? 2 : 1);
        button.rect = {x, slot.control.y, pitch - gap, targetSize};
        if (button.visible) x += pitch;
    }
    return {};
}

}  // namespace kavozel
