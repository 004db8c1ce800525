/*
 * Searches a plan by replaying a saved trail of steps in a new App and then working controls
 * picked partly at random. After each step the page is surveyed, which adds to the controls known,
 * and a control worked for the first time has the whole page checked. The sets of required and
 * reached names are shared by all plans, while trails and known controls are kept for each plan.
 * The draws come from one generator with a fixed seed, so adding or moving a draw changes the
 * route of everything after it.
 */
#include "support/tour.hpp"

#include <stdexcept>

#include "headless/lookup.hpp"
#include "host/kit/form.hpp"
#include "host/routes.hpp"
#include "shell/channel.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// Climbs from the element itself to the nearest one with a class name; null means that the control
// stands on the page directly.
const Element* panelOf(const Element& element) {
    if (!element.className.empty()) return &element;
    return element.parent() ? panelOf(*element.parent()) : nullptr;
}

// A panel's control is the same control on whichever page it stands.
std::string keyOf(App& app, const Element& control) {
    const Element* panel = panelOf(control);
    return panel ? panel->className + "." + control.name : app.page().route().label + ":" + control.path();
}

bool withheld(const Element& control) {
    const auto* list = dynamic_cast<const ChoicePopup*>(control.parent());
    return list && std::ranges::find(list->description().options, control.name, &Option::button)->withheld;
}

// A menu entry counts as leaving, Back only when no page lies beneath, and a link only when its
// target does not extend another page.
bool leavesPlan(App& app, const Element& control) {
    if (dynamic_cast<const MenuPanel*>(control.parent())) return true;
    if (control.name == "Back_BTN") return !app.page().beneath();
    if (!control.name.starts_with("GoTo_")) return false;
    return std::ranges::any_of(app.routes(), [&](const Route& route) {
        return !route.extends && control.name == Page::linkName(route.label);
    });
}

// Choices and sliders decide which panels show.
bool steers(const Element* control) {
    return control->takes == Takes::drag || control->name.starts_with("Choose") ||
           control->name.starts_with("Tab");
}

// Follows links from the first page. False where the channel's gate bars the way.
bool walkTo(App& app, Robot& robot, const Route& route, const std::string& channelButton) {
    if (route.label == "Home") return true;
    if (route.parent.empty()) {
        robot.click("ChooseChannelName_BTN");
        robot.click("PopUpChannel_mc." + channelButton);
    } else if (!walkTo(app, robot, app.route(route.parent), channelButton)) {
        return false;
    }
    const std::string link = Page::linkName(route.label);
    if (robot.takes(robot.find(link)) != Takes::click) return false;
    robot.click(link);
    return true;
}

void take(Robot& robot, const std::string& path, Takes takes, double amount) {
    // Typed amounts are cut to 0 to 99 without a sign: -120 is typed as 20, and 250 as 50.
    if (takes == Takes::type) return robot.type(path, plainText(whole(std::abs(amount)) % 100));
    if (takes == Takes::drag) return robot.drag(path, amount);
    path.empty() ? robot.down({2, 2}) : robot.press(path);
    // A frame passes while the button is down, because a stepper that repeats while held adds
    // nothing on a click without one.
    robot.frames(1);
    robot.release();
}

}  // namespace

Tour::Tour() {
    for (const Route& route : allRoutes()) required_.insert("page " + route.label);
    for (const auto& [name, factory] : allPanels()) required_.insert(name);
    for (const std::string_view name : operationNames) required_.emplace(name);
    // The observer is one slot shared by all pages and holds this object's address, so only one
    // Tour can listen at a time, and the destructor has to clear it.
    Page::observer = [this](Operation operation) { reached_.emplace(nameOf(operation)); };
}

Tour::~Tour() { Page::observer = nullptr; }

std::set<std::string> Tour::missing() const {
    std::set<std::string> left;
    // Both sets are sorted, as the algorithm needs. Names that were reached but never required,
    // such as a page's own controls, drop out here.
    std::ranges::set_difference(required_, reached_, std::inserter(left, left.end()));
    return left;
}

bool Tour::exhausted(const Search& search) const {
    // Without the test for emptiness, a plan not yet surveyed would count as finished, since
    // all_of is true of nothing.
    return !search.known.empty() && std::ranges::all_of(search.known, [this](const auto& each) {
        return reached_.contains(each.first);
    });
}

void Tour::explore(const Route& plan) {
    // Searches are kept by the route's address, and follow compares addresses too, so the plan has
    // to be the very object that the app's pages refer to.
    const Search& search = searches_[&plan];
    // Each channel gets one long search from the start, as channels may open different pages; the
    // shorter returns to saved trails follow.
    for (const Option& channel : PopUpChannel_mc_6().options) {
        if (!exhausted(search)) follow({channel.button}, plan, 60);
    }
    constexpr int mostReturns = 40;
    for (int count = 0; count < mostReturns && !search.trails.empty() && !exhausted(search); ++count) {
        follow(search.trails[random_() % search.trails.size()], plan, 12);
    }
}

// The trail is taken by value: steps are appended to it, and saving it to the search's trails may
// move the element it was copied from.
void Tour::follow(Trail trail, const Route& plan, int patience) {
    Search& search = searches_[&plan];
    App app;
    Robot robot(app.stage());
    if (!walkTo(app, robot, plan, trail.channelButton)) return;
    for (const Step& step : trail.steps) take(robot, step.path, step.takes, step.amount);

    for (int idle = 0; idle < patience; ++idle) {
        const std::size_t known = search.known.size();
        survey(app, search, trail.steps.empty() ? "" : trail.steps.back().path);
        // Saved before the next control is worked, so that a return starts where the newly known
        // controls came up.
        if (search.known.size() > known) search.trails.push_back(trail);
        if (exhausted(search)) return;
        const Element* control = pick(app, robot, search);
        const std::string key = control ? keyOf(app, *control) : "outside";
        // Sliders go beyond the track on both sides, so that their ends, where rules turn, come up often.
        const double share = std::uniform_real_distribution(-0.2, 1.1)(random_);
        // With a control 440 wide the amount lies between -88 and 484. With no control to pick,
        // the empty step presses outside.
        const Step& step = trail.steps.emplace_back(
            control ? Step{control->path(), control->takes, share * control->rect.width} : Step{});
        take(robot, step.path, step.takes, step.amount);

        // The page is checked only the first time a key is worked; replayed steps and repeats go
        // unchecked.
        const bool isNew = reached_.insert(key).second;
        const std::string fault = isNew ? brokenPromise(app) + blemish(app) + unlikeBuiltAgain(app) : "";
        if (!fault.empty())
            throw std::runtime_error(plan.label + " for " + MyGlobals.ChannelName.text() + ", after " + key +
                                     ": " + fault);
        // Comes before the trail is saved, so no saved trail ends outside its plan.
        if (&app.page().plan().route() != &plan) return;
        if (!isNew) continue;
        // The loop's own increment follows, so with a patience of 12 a new control buys 11 more
        // steps without news.
        idle = 0;
        search.trails.push_back(trail);
    }
}

void Tour::survey(App& app, Search& search, const std::string& lastUsed) {
    Page& page = app.page();
    reached_.insert("page " + page.route().label);
    // Operations are known with no opener, as no control brings them to light.
    for (const auto& [operation, work] : page.operations()) search.known.emplace(nameOf(operation), "");
    page.root().visit([&](const Element& element) {
        if (!element.className.empty() && element.shown()) reached_.insert(element.className);
        if (element.takes == Takes::nothing || withheld(element)) return;
        const bool inPanel = panelOf(element) != nullptr;
        if (!inPanel && leavesPlan(app, element)) return;
        // Keeps the first opener if the control is already known.
        const auto [entry, isNew] = search.known.try_emplace(keyOf(app, element), lastUsed);
        // The close buttons that the host adds are as much a part of a pop-up as the panel's own.
        if (isNew && (inPanel || element.name == Popup::addedCloseButton)) required_.insert(entry->first);
    });
}

// Something new if there is any, else the way to something new, else anything that stays in the plan.
Element* Tour::pick(App& app, const Robot& robot, const Search& search) {
    std::vector<Element*> controls = robot.controls();
    // Shuffled because the search below takes the first control that fits, which would otherwise
    // be the same one each time.
    std::ranges::shuffle(controls, random_);
    const auto isNew = [&](const Element* each) { return !reached_.contains(keyOf(app, *each)); };
    const auto stays = [&](const Element* each) { return !leavesPlan(app, *each); };
    const Element* list = random_() % 4 != 0 ? lowestNewList(app) : nullptr;
    std::set<std::string> openers;
    for (const auto& [key, opener] : search.known) {
        if (!reached_.contains(key) && random_() % 2 == 0) openers.insert(opener);
    }
    const bool steering = random_() % 4 != 0;
    // Tried in order, the first with a match winning. New close buttons wait for the second entry,
    // so that a pop-up's other controls are worked before it is closed.
    const std::function<bool(const Element*)> preferences[] = {
        [&](auto* each) {
            return isNew(each) && stays(each) && each->name.find("Close") == std::string::npos;
        },
        [&](auto* each) { return isNew(each) && panelOf(*each); },
        [&](auto* each) { return each == list; },
        [&](auto* each) { return openers.contains(each->name) && stays(each); },
        [&](auto* each) { return steering && steers(each); },
        stays,
    };
    for (const auto& preferred : preferences) {
        if (const auto found = std::ranges::find_if(controls, preferred); found != controls.end())
            return *found;
    }
    // Null tells follow to press outside.
    return nullptr;
}

// The box of a list with options not yet worked: the lowest, as a choice above may replace its list.
const Element* Tour::lowestNewList(App& app) const {
    const auto* form = dynamic_cast<const Form*>(&app.page());
    if (!form) return nullptr;
    const Element* box = nullptr;
    for (const auto& row : form->rows()) {
        auto* list = dynamic_cast<ChoiceRow*>(row.get());
        if (!list || !list->box().shown()) continue;
        const Choice& choice = list->choice();
        // The stem has to be built just as keyOf builds its keys, or worked options would look new
        // for ever.
        const std::string stem =
            choice.name.empty() ? form->route().label + ":" + choice.placedAs : choice.name;
        for (const Option& option : choice.options) {
            // There is no early exit, so the last row that fits wins.
            if (!option.withheld && !reached_.contains(stem + "." + option.button)) box = &list->box();
        }
    }
    return box;
}

}  // namespace kavozel
