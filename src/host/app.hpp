#pragma once

#include <optional>

#include "display/stage.hpp"
#include "host/fault_net.hpp"
#include "host/page_view.hpp"

namespace kavozel {

// One run of the program, without its window: a fresh record, the page on show and its input.
class App : public Navigator {
public:
    App();

    Stage& stage() { return stage_; }
    Page& page() { return *pages_.back(); }
    // Through which every input passes, so that a fault in one costs only that input.
    FaultNet& net() { return net_; }

    void jump(std::string_view label) override { pending_ = label; }
    const Routes& routes() const override;
    const Route& route(std::string_view label) const override;

    // Enters a page afresh and at once, from outside any event.
    void open(std::string_view label);
    // Settles the page, and then makes any jump that was asked for.
    void settle();

    // Carries out one input that a caller hands over, such as one that stores in the record and settles;
    // the stage hands over each of its own. A fault in an input throws, unless the net catches faults.
    void input(std::function<void()> step, std::string what = "an input") {
        net_.carry(std::move(step), std::move(what), false);
    }

private:
    // The net builds pages again and puts them in place of those on show.
    friend class FaultNet;

    void go(const Route& target);
    void enter(const Route& target);
    void build(const Route& target);
    void dropPages();

    Stage stage_;
    // Shown while there is no page, so that the stage never holds one that is gone.
    Element blank_;
    // The page on show is last; those before it are the plan that it extends.
    Pages pages_;
    std::optional<std::string> pending_;
    FaultNet net_{*this};
};

}  // namespace kavozel
