#pragma once

#include <optional>

#include "display/stage.hpp"
#include "host/kit/page.hpp"

namespace kavozel {

// One run of the program, without its window: a fresh record, the page on show and its input.
class App : public Navigator {
public:
    App();

    Stage& stage() { return stage_; }
    Page& page() { return *pages_.back(); }

    void jump(std::string_view label) override { pending_ = label; }
    const Routes& routes() const override;
    const Route& route(std::string_view label) const override;

    // Enters a page afresh and at once, from outside any event.
    void open(std::string_view label);
    // Settles the page, and then makes any jump that was asked for.
    void settle();

private:
    void go(const Route& target);
    void enter(const Route& target);

    Stage stage_;
    // The page on show is last; those before it are the plan that it extends.
    std::vector<std::unique_ptr<Page>> pages_;
    std::optional<std::string> pending_;
};

}  // namespace kavozel
