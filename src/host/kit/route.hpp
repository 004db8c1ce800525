#pragma once

#include <functional>
#include <string>
#include <vector>

#include "record/field.hpp"
#include "shell/main_menu.hpp"

namespace kavozel {

class Form;
class Page;

// A page label, and how its page is built: as a form, or from nothing but the frame.
struct Route {
    std::string label;
    std::string parent;  // the page that leads here, and that "back" returns to
    std::string title;
    std::string blurb;  // what it is for; with one, a category page lists it
    std::function<void(Form&)> form;
    std::function<void(Page&)> page;
    // For a page that belongs to a plan, such as its illustration: given the plan that is open, if
    // any, the label of the plan that must be. The plan's page lives on beneath it.
    std::function<std::string(const Page* openPlan)> extends;
    Menu (*menu)() = KavoZel_Menu_MC_57;
    FieldRef inherits;  // a choice that was made on the page before, and with which this one opens
    std::string trail;  // the words above the title, where they are not the parent's title
};

using Routes = std::vector<Route>;

// What a page knows of the program around it.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void jump(std::string_view label) = 0;
    virtual const Routes& routes() const = 0;
    virtual const Route& route(std::string_view label) const = 0;
};

}  // namespace kavozel
