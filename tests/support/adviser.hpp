#pragma once

#include "headless/robot.hpp"
#include "host/app.hpp"
#include "host/kit/form.hpp"

namespace kavozel {

// A new run on a real page, worked by pointer as an adviser would: by the labels of its rows.
class Adviser : public Robot {
public:
    explicit Adviser(std::string_view page, const char* channel = "Agency");

    App& app() { return *app_; }
    const std::string& page() { return app_->page().route().label; }
    const Quote& quote() { return app_->page().quote(); }
    double headline() { return quote().figures.at(0).amount; }
    // The text of a line of the result.
    std::string line(std::string_view label);

    // The row with this label on the tab on show, or null.
    Row* row(std::string_view label);
    void slide(std::string_view label, double value);
    // Takes a slider's thumb through these values in one press, and calls `each` after each move.
    void slideThrough(std::string_view label, std::initializer_list<double> values,
                      const std::function<void(double)>& each);
    // Clicks the option that shows, or is labelled with, this text.
    void choose(std::string_view label, std::string_view option);
    // The shown texts of the options on offer.
    std::vector<std::string> options(std::string_view label);
    // The value as the row shows it: a slider's or stepper's figure, or a choice's box.
    std::string valueShown(std::string_view label);
    // The words beside the row's control, such as its unit.
    std::string unitShown(std::string_view label);
    // Taps a stepper's add button, or with a negative count its subtract button.
    void step(std::string_view label, int count);
    // Stores in a field of the record and settles, as drive's set does.
    void store(std::string_view field, const Value& value);

private:
    Adviser(std::unique_ptr<App> app) : Robot(app->stage()), app_(std::move(app)) {}
    template <class Kind>
    Kind& rowOfKind(std::string_view label);
    ChoicePopup& openList(std::string_view label);
    void tap(Point at);

    std::unique_ptr<App> app_;
};

// The plans whose page, as it opens, has a button that leads to this one.
std::vector<std::string> plansLeadingTo(std::string_view label);

}  // namespace kavozel
