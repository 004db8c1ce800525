/*
 * Finds what a test can work on a page and turns a row into closures that work it. The paths from
 * tabsOf can go one by one to labelsOn, which opens the tab, and the labels it returns can go to
 * settingsOf. The closures hold the adviser by reference, so it must outlive them.
 */
#include "support/inputs.hpp"

namespace kavozel {

std::vector<std::function<void()>> settingsOf(Adviser& adviser, const std::string& label) {
    std::vector<std::function<void()>> settings;
    Row* row = adviser.row(label);
    if (const auto* sliderRow = dynamic_cast<SliderRow*>(row); sliderRow && sliderRow->slider().enabled) {
        const DragSlider& slider = sliderRow->slider();
        for (const double share : {0.0, 0.5, 1.0}) {
            // Path and position are fixed when the closure is built: a track of 200 gives drags to
            // 0, 100 and 200.
            settings.emplace_back([&adviser, path = slider.path(), x = share * slider.description().track] {
                adviser.drag(path, x);
            });
        }
    } else if (dynamic_cast<StepperRow*>(row)) {
        for (const int count : {-3, 6})
            settings.emplace_back([&adviser, label, count] { adviser.step(label, count); });
    } else if (dynamic_cast<ChoiceRow*>(row)) {
        for (const std::string& option : adviser.options(label)) {
            settings.emplace_back([&adviser, label, option] { adviser.choose(label, option); });
        }
    }
    return settings;
}

std::vector<std::string> tabsOf(Adviser& adviser) {
    std::vector<std::string> tabs;
    for (const Element* control : adviser.controls()) {
        if (control->style == &theme::tab) tabs.push_back(control->path());
    }
    // One empty path makes a loop over the tabs run once on a page without them; labelsOn then
    // skips the click.
    if (tabs.empty()) tabs.emplace_back();
    return tabs;
}

std::vector<std::string> labelsOn(Adviser& adviser, const std::string& tab) {
    if (!tab.empty()) adviser.click(tab);
    std::vector<std::string> labels;
    for (const auto& row : dynamic_cast<Form&>(adviser.app().page()).rows()) {
        if (row->displayed() && row->live()) labels.push_back(row->label());
    }
    return labels;
}

}  // namespace kavozel
