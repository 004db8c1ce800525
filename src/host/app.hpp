#pragma once

#include <optional>
#include <utility>

#include "display/stage.hpp"
#include "host/kit/page.hpp"
#include "record/my_globals.hpp"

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

    // Carries out one input: the stage hands over each of its own, and a caller may hand over one
    // that stores in the record and settles. A fault in an input throws, unless faults are caught.
    void input(std::function<void()> step);
    // From now on a fault costs only the input in which it happened: the page is put back as it was
    // before that input, and says that its figure could not be worked out.
    void catchFaults() { catchesFaults_ = true; }
    // What went wrong in the last fault that was caught, once; or the empty text.
    std::string takeFault() { return std::exchange(fault_, {}); }
    static constexpr const char* faultNotice =
        "This figure could not be worked out. The page is as it was before your last change.";

private:
    // A plan's page as it was entered, and the pages that came with it, such as its illustration.
    struct Start {
        Record record;
        std::vector<const Route*> routes;
    };

    void go(const Route& target);
    void enter(const Route& target);
    void build(const Route& target);
    void commit(std::function<void()> step);
    void recover();

    Stage stage_;
    // The page on show is last; those before it are the plan that it extends.
    std::vector<std::unique_ptr<Page>> pages_;
    std::optional<std::string> pending_;

    // The pages are put back by building them again from where they started and retaking every input
    // since, for much of a page lives in its rows and panels and not in the record.
    Start start_;
    std::vector<std::function<void()>> inputs_;
    std::optional<Start> entered_;  // by the input under way
    bool inInput_ = false;
    bool catchesFaults_ = false;
    std::string fault_;
    std::size_t actsAtFault_ = 0;
};

}  // namespace kavozel
