#pragma once

#include <gtest/gtest.h>

#include "headless/robot.hpp"
#include "host/kit/form.hpp"

namespace kavozel {

// A form of its own, on a stage of its own, outside the program's pages.
class OneForm : public Navigator {
public:
    explicit OneForm(const std::function<void(Form&)>& build) {
        MyGlobals = Record();
        build(form_);
        form_.settle();
        stage_.show(form_.root());
        stage_.afterEvent = [this] { form_.settle(); };
    }

    Form& form() { return form_; }

    void jump(std::string_view) override {}
    const Routes& routes() const override { return routes_; }
    const Route& route(std::string_view) const override { return routes_.front(); }

    // Opens the row's list, and returns the shown texts of the options on offer.
    std::vector<std::string> offered(std::string_view label) {
        const auto& row =
            *std::ranges::find_if(form_.rows(), [&](const auto& each) { return each->label() == label; });
        robot_.click(dynamic_cast<ChoiceRow&>(*row).box().path());
        std::vector<std::string> shown;
        for (const Option& option : list().description().options) {
            if (list().button(option).visible) shown.push_back(option.shown().text());
        }
        return shown;
    }

    // Clicks an option of the open list.
    void choose(std::string_view text) {
        for (const Option& option : list().description().options) {
            if (option.shown().text() == text) return robot_.click(list().button(option).path());
        }
        FAIL() << "no option " << text;
    }

private:
    ChoicePopup& list() { return static_cast<ChoicePopup&>(*form_.openPopup()->panel()); }

    Stage stage_;
    Robot robot_{stage_};
    Routes routes_{{.label = "Fixture", .title = "Fixture", .menu = nullptr}};
    Form form_{*this, routes_.front(), nullptr};
};

}  // namespace kavozel
