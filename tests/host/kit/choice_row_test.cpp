#include <gtest/gtest.h>

#include "host/kit/form.hpp"
#include "support/robot.hpp"

namespace kavozel {
namespace {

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

// A paying term that sets the whole life cover, or leaves it as it was.
Option payingTerm(const char* text, double years, std::optional<const char*> wholeLife) {
    return optionNamed(std::string(text).substr(0, 2), text, [years, wholeLife](HostScreen&) {
        MyGlobals.PPT2 = years;
        if (wholeLife) MyGlobals.Whole_Life_YN = *wholeLife;
    });
}

// As in the plans' term sets, an option leaves alone what it does not set: here single pay leaves the whole
// life cover as it was. Each option is offered by what it would make of the policy on screen, and not of
// the policy that another option, tried before it, would have made.
TEST(ChoiceRow, OffersEachOptionByThePolicyAsItStands) {
    OneForm page([](Form& form) {
        form.field("Term_txt");
        Choice terms{.name = "Terms_mc", .text = "Term_txt", .value = MyGlobals.KVT_PPT};
        terms.options = {payingTerm("Until 60", 25, "Yes"), payingTerm("Single Pay", 1, std::nullopt),
                         payingTerm("10 Pay", 10, "No")};
        // A single premium buys no whole life cover.
        form.choice("Paying term", terms).opens("10 Pay").provided([] {
            return MyGlobals.Whole_Life_YN != "Yes" || MyGlobals.PPT2 > 1;
        });
        form.price([] { return Quote{.caption = "Premium", .figures = {{MyGlobals.PPT2, ""}}}; });
    });
    EXPECT_EQ(page.offered("Paying term"), (std::vector<std::string>{"Until 60", "Single Pay", "10 Pay"}));
    page.choose("Until 60");
    EXPECT_EQ(page.offered("Paying term"), (std::vector<std::string>{"Until 60", "10 Pay"}));
}

}  // namespace
}  // namespace kavozel
