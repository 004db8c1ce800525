/*
 * Drives a whole App through its pointer input, finding rows by label and turning values into
 * thumb positions or button taps. Most actions go through rowOfKind, which throws when the row
 * cannot be worked, so a mistyped label stops the test at once. Reading goes through the quote,
 * the rows or the drawn elements. store bypasses the pointer and writes a field directly, and
 * plansLeadingTo opens a fresh Adviser for each plan it looks at.
 */
#include "support/adviser.hpp"

#include <stdexcept>

#include "headless/lookup.hpp"
#include "host/routes.hpp"

namespace kavozel {

Adviser::Adviser(std::string_view page, const char* channel) : Adviser(std::make_unique<App>()) {
    // The channel is stored before the page opens, so that the page is built for it.
    MyGlobals.ChannelName = channel;
    app_->open(page);
}

std::string Adviser::line(std::string_view label) {
    // A missing line and a line with empty text both come back as "".
    const auto found = std::ranges::find(quote().lines, label, &Line::label);
    return found == quote().lines.end() ? "" : found->text;
}

Row* Adviser::row(std::string_view label) {
    // The cast to a reference throws if the open page is not a Form. Rows not displayed are passed
    // over, so a label may recur on another tab.
    for (const auto& each : dynamic_cast<Form&>(app_->page()).rows()) {
        if (each->displayed() && each->label() == label) return each.get();
    }
    return nullptr;
}

template <class Kind>
Kind& Adviser::rowOfKind(std::string_view label) {
    // A cast from null gives null, so the one test below covers a missing row, a hidden one and
    // one of another kind.
    auto* found = dynamic_cast<Kind*>(row(label));
    if (!found || !found->live()) throw std::runtime_error("no such row to work: " + std::string(label));
    return *found;
}

void Adviser::slide(std::string_view label, double value) {
    const DragSlider& slider = rowOfKind<SliderRow>(label).slider();
    drag(slider.path(), slider.description().positionOf(value));
}

void Adviser::slideThrough(std::string_view label, std::initializer_list<double> values,
                           const std::function<void(double)>& each) {
    const DragSlider& slider = rowOfKind<SliderRow>(label).slider();
    Element& thumb = find(slider.path() + ".thumb");
    const Point from = Robot::grip(thumb);
    const double slid = thumb.x;
    press(thumb.path());
    for (const double value : values) {
        // Each move is reckoned from where the press began, not from the last move. With the grip
        // at 300 and the thumb at 100, a value whose position is 140 takes the pointer to 340.
        move({from.x + slider.description().positionOf(value) - slid, from.y});
        each(value);
    }
    release();
}

ChoicePopup& Adviser::openList(std::string_view label) {
    click(rowOfKind<ChoiceRow>(label).box().path());
    // The unchecked cast rests on rowOfKind having found a ChoiceRow, whose box opens a
    // ChoicePopup.
    return static_cast<ChoicePopup&>(*app_->page().openPopup()->panel());
}

void Adviser::choose(std::string_view label, std::string_view option) {
    ChoicePopup& list = openList(label);
    for (const Option& each : list.description().options) {
        // The first option that matches in either way is taken, in the order of the description.
        if (each.shown().text() == option || each.labelText() == option)
            return click(list.button(each).path());
    }
    throw std::runtime_error("no option " + std::string(option));
}

std::vector<std::string> Adviser::options(std::string_view label) {
    ChoicePopup& list = openList(label);
    std::vector<std::string> offered;
    for (const Option& each : list.description().options) {
        if (list.button(each).visible) offered.push_back(each.shown().text());
    }
    // The texts are copied by now, so the list can be dismissed with a tap in the corner, away
    // from its options.
    tap({2, 2});
    return offered;
}

std::string Adviser::valueShown(std::string_view label) {
    // Unlike rowOfKind this does not ask for a live row, so a value that cannot be changed can
    // still be read. The label must name a row on show.
    Row& found = *row(label);
    if (auto* slider = dynamic_cast<SliderRow*>(&found)) return text(slider->slider().description().text);
    if (auto* stepper = dynamic_cast<StepperRow*>(&found)) return text(stepper->stepper().text);
    std::string boxText;
    // A box may hold several texts, so the shown ones are joined in the order visited. The cast
    // only satisfies visit; nothing is changed.
    const_cast<Element&>(dynamic_cast<ChoiceRow&>(found).box()).visit([&](Element& element) {
        if (element.shown()) boxText += element.text;
    });
    return boxText;
}

// The unit stands in the row's group, after its label, in small print.
std::string Adviser::unitShown(std::string_view label) {
    Element* labelText = nullptr;
    stage().page().visit([&](Element& element) {
        if (!labelText && element.shown() && element.style == &theme::body && element.text == label)
            labelText = &element;
    });
    if (!labelText) throw std::runtime_error("no such row shown: " + std::string(label));
    const auto& beside = labelText->parent()->children();
    const auto after = std::ranges::find(beside, labelText, &std::unique_ptr<Element>::get);
    // The search starts at the label, so small print standing before it is not taken for the unit.
    const auto unit =
        std::find_if(after, beside.end(), [](const auto& each) { return each->style == &theme::small; });
    return unit == beside.end() || !(*unit)->shown() ? "" : (*unit)->text;
}

void Adviser::step(std::string_view label, int count) {
    const std::string button =
        rowOfKind<StepperRow>(label).panel().path() + (count > 0 ? ".Add_MC" : ".Subtract_MC");
    // The button is looked up before each tap, so the grip follows it if a tap moves it. A count
    // of -3 taps Subtract_MC three times, and 0 taps nothing.
    for (int taps = 0; taps < std::abs(count); ++taps) tap(grip(find(button)));
}

void Adviser::store(std::string_view field, const Value& value) {
    const FieldRef stored = fieldNamed(field);
    if (!stored) throw std::runtime_error("no field " + std::string(field));
    // Setting and settling go in one input, so the page works out its results from the new value
    // before the next step.
    app_->input([this, stored, value] {
        stored.set(value);
        app_->settle();
    });
}

// As in the window, a frame follows the press at once.
void Adviser::tap(Point at) {
    down(at);
    frames(1);
    release();
}

std::vector<std::string> plansLeadingTo(std::string_view label) {
    std::vector<std::string> plans;
    for (const Route& route : allRoutes()) {
        // Only routes with a form and a parent, and that extend no other, count as plans.
        if (!route.form || route.extends || route.parent.empty()) continue;
        Adviser adviser(route.label);
        if (adviser.app().page().root().find(Page::linkName(label))) plans.push_back(route.label);
    }
    return plans;
}

}  // namespace kavozel
