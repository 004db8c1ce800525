// The tour goes by pointer from the first page to every other, and works every control of every panel.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "host/kit/form.hpp"
#include "host/routes.hpp"
#include "shell/channel.hpp"
#include "support/lookup.hpp"
#include "support/promise.hpp"
#include "support/robot.hpp"

namespace kavozel {
namespace {

const Element* panelOf(const Element& element) {
    if (!element.className.empty()) return &element;
    return element.parent() ? panelOf(*element.parent()) : nullptr;
}

// Follows links from the first page. False where the channel's gate bars the way.
bool walkTo(App& app, Robot& robot, const Route& route, const Option& channel) {
    if (route.label == "Home") return true;
    if (route.parent.empty()) {
        robot.click("ChooseChannelName_BTN");
        robot.click("PopUpChannel_mc." + channel.button);
    } else if (!walkTo(app, robot, app.route(route.parent), channel)) {
        return false;
    }
    const std::string link = Page::linkName(route.label);
    if (robot.takes(robot.find(link)) != Takes::click) return false;
    robot.click(link);
    return app.page().route().label == route.label;
}

class Tour {
public:
    std::set<std::string> pages;
    std::set<std::string> panels;
    std::set<std::string> panelControls;
    std::set<std::string> worked;

    // Tries one channel after another until the page has nothing left, or rounds of them bring nothing new.
    void explore(const Route& route) {
        const std::vector<Option> channels = PopUpChannel_mc_6().options;
        const std::size_t patience = 4 * channels.size();
        pending_.clear();
        for (std::size_t attempt = 0, idle = 0; idle < patience && !testing::Test::HasFailure(); ++attempt) {
            const std::size_t before = worked.size();
            App app;
            Robot robot(app.stage());
            if (walkTo(app, robot, route, channels[attempt % channels.size()])) {
                wander(app, robot, route);
                if (pending_.empty()) return;
            }
            idle = worked.size() > before ? 0 : idle + 1;
        }
    }

private:
    void wander(App& app, Robot& robot, const Route& route) {
        constexpr int patience = 250;
        for (int idle = 0; idle < patience; ++idle) {
            if (&app.page().plan().route() != &route) app.open(route.label);
            survey(app);
            if (pending_.empty()) return;
            std::vector<Element*> controls = robot.controls();
            std::shuffle(controls.begin(), controls.end(), random_);
            const auto untried = [&](Element* each) { return pending_.contains(keyOf(app, *each)); };
            auto next = std::ranges::find_if(controls, untried);
            // A dialog may not open with the same controls again, so it is closed last.
            if (std::ranges::count_if(controls, untried) > 1 &&
                (*next)->name.find("Close") != std::string::npos)
                next = std::find_if(next + 1, controls.end(), untried);
            const bool isNew = next != controls.end();
            // A variant may show only for a few ages, so its list is opened while the chance lasts.
            if (!isNew && (idle == 0 || random_() % 2 == 0))
                next = std::ranges::find(controls, lowestNewList(app));
            if (next == controls.end() && random_() % 4 != 0) next = std::ranges::find_if(controls, steers);
            if (next == controls.end())
                next = std::ranges::find_if(controls, [&](Element* each) { return !leaves(app, *each); });
            if (next == controls.end()) {
                robot.down({2, 2});
                robot.release();
                continue;
            }
            const std::string key = keyOf(app, **next);
            SCOPED_TRACE("on " + route.label + " for " + MyGlobals.ChannelName.text() + ", after " + key);
            work(robot, **next);
            if (!isNew) continue;
            idle = -1;
            worked.insert(key);
            pending_.erase(key);
            ASSERT_EQ(brokenPromise(app) + blemish(app), "");
        }
    }

    void survey(App& app) {
        pages.insert(app.page().route().label);
        app.page().root().visit([&](Element& element) {
            if (!element.className.empty() && element.shown()) panels.insert(element.className);
            if (element.takes == Takes::nothing || withheld(element)) return;
            const bool inPanel = panelOf(element) != nullptr;
            if (!inPanel && leaves(app, element)) return;
            const std::string key = keyOf(app, element);
            if (inPanel) panelControls.insert(key);
            if (!worked.contains(key)) pending_.insert(key);
        });
    }

    // The box of a list with options not yet worked. The lowest, as a choice above may replace its list.
    const Element* lowestNewList(App& app) const {
        const auto* form = dynamic_cast<const Form*>(&app.page());
        if (!form) return nullptr;
        const Element* box = nullptr;
        for (const auto& row : form->rows()) {
            const auto* list = dynamic_cast<const ChoiceRow*>(row.get());
            if (!list || !list->box().shown()) continue;
            for (const Option& option : list->choice().options) {
                if (pending_.contains(list->choice().name + "." + option.button)) box = &list->box();
            }
        }
        return box;
    }

    void work(Robot& robot, Element& control) {
        const std::string path = control.path();
        if (control.takes == Takes::type) return robot.type(path, std::to_string(random_() % 100));
        if (control.takes == Takes::drag) {
            // Beyond the track on both sides, so that its ends, where rules turn, come up often.
            return robot.drag(path, control.rect.width * std::uniform_real_distribution(-0.2, 1.1)(random_));
        }
        robot.press(path);
        robot.frames(1);
        robot.release();
    }

    static std::string keyOf(App& app, const Element& control) {
        const Element* panel = panelOf(control);
        return panel ? panel->className + "." + control.name
                     : app.page().route().label + ":" + control.path();
    }

    // Choices and sliders decide which panels show, so they get most of the idle steps.
    static bool steers(const Element* control) {
        return control->takes == Takes::drag || control->name.starts_with("Choose") ||
               control->name.starts_with("Tab");
    }

    static bool withheld(const Element& control) {
        const auto* list = dynamic_cast<const ChoicePopup*>(control.parent());
        return list &&
               std::ranges::find(list->description().options, control.name, &Option::button)->withheld;
    }

    static bool leaves(App& app, const Element& control) {
        if (dynamic_cast<const MenuPanel*>(control.parent())) return true;
        if (control.name == "Back_BTN") return !app.page().beneath();
        if (!control.name.starts_with("GoTo_")) return false;
        return std::ranges::any_of(app.routes(), [&](const Route& route) {
            return !route.extends && control.name == Page::linkName(route.label);
        });
    }

    std::set<std::string> pending_;
    std::mt19937 random_{1};
};

TEST(Tour, ReachesEveryPanelAndWorksEveryControl) {
    std::set<Operation> called;
    Page::observer = [&called](Operation operation) { called.insert(operation); };
    Tour tour;
    for (const Route& route : allRoutes()) {
        if (!route.extends && pageWanted(route.label)) tour.explore(route);
    }
    Page::observer = nullptr;
    if (HasFailure()) return;

    for (const std::string& control : tour.panelControls) {
        const bool inMenu = control.starts_with("KavoZel_Menu_MC_57");
        EXPECT_TRUE(tour.worked.contains(control) || (inMenu && !pageWanted("Master02")))
            << control << " was never within reach";
    }
    if (std::getenv("PAGES")) return;
    for (const Route& route : allRoutes())
        EXPECT_TRUE(tour.pages.contains(route.label)) << route.label << " was never reached";
    for (const auto& [name, factory] : allPanels())
        EXPECT_TRUE(tour.panels.contains(name)) << name << " was never shown";
    std::cout << tour.panels.size() << " panels, " << tour.pages.size() << " pages, " << called.size()
              << " operations\n";
}

}  // namespace
}  // namespace kavozel
