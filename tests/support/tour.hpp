#pragma once

#include <random>
#include <set>

#include "headless/robot.hpp"
#include "host/app.hpp"

namespace kavozel {

// Goes by pointer from the first page to each plan and searches it for controls not yet worked.
// Whenever it sees or works a new one it keeps the steps that led there, and later sets out from them again,
// so it finds the panels that show only in a narrow situation. A broken page throws.
class Tour {
public:
    Tour();
    ~Tour();

    // One more round on a plan and the pages that extend it, unless nothing is left there.
    void explore(const Route& plan);
    // The pages, panels, panel controls and operations not yet reached.
    std::set<std::string> missing() const;

private:
    struct Step {
        std::string path;  // empty for a press outside a pop-up
        Takes takes;
        double amount;  // where a slider goes, or what is typed
    };
    struct Trail {
        std::string channelButton;
        std::vector<Step> steps;
    };
    struct Search {
        std::vector<Trail> trails;
        // Controls and operations, each with the control whose use brought it to light.
        std::map<std::string, std::string> known;
    };

    void follow(Trail trail, const Route& plan, int patience);
    void survey(App& app, Search& search, const std::string& lastUsed);
    Element* pick(App& app, const Robot& robot, const Search& search);
    const Element* lowestNewList(App& app) const;
    bool exhausted(const Search& search) const;

    std::map<const Route*, Search> searches_;
    std::set<std::string> required_;
    std::set<std::string> reached_;
    std::mt19937 random_{1};
};

}  // namespace kavozel
