#pragma once

#include <optional>
#include <unordered_map>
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

    // Carries out one input that a caller hands over, such as one that stores in the record and settles;
    // the stage hands over each of its own. A fault in an input throws, unless faults are caught.
    void input(std::function<void()> step) { carry(std::move(step), false); }
    // From now on a fault costs only the input in which it happened: the page is put back as it was
    // before that input, and says that its figure could not be worked out.
    void catchFaults() { catchesFaults_ = true; }
    // What went wrong in the last fault that was caught, once; or the empty text.
    std::string takeFault() { return std::exchange(fault_, {}); }

    // So that anyone can try the net: the next input faults once it has been carried out, or the next
    // attempt at putting a page back faults too (each time asked, one attempt more).
    enum class Trial { input, recovery };
    void force(Trial trial) { ++(trial == Trial::input ? inputTrials_ : recoveryTrials_); }
    // How many inputs it keeps to put the page back with.
    std::size_t inputsKept() const { return kept_.size(); }

    static constexpr const char* faultNotice =
        "This figure could not be worked out. The page is as it was before your last change.";
    static constexpr const char* planNotice =
        "This figure could not be worked out. The plan is as it was when you opened it.";
    static constexpr const char* homeNotice =
        "This figure could not be worked out, and the plan has been closed. Please open it again.";
    static constexpr const char* frameNotice =
        "This page could not be shown. Please start the program again.";

private:
    // A plan's page as it was entered, and the pages that came with it, such as its illustration.
    struct Start {
        Record record;
        std::vector<const Route*> routes;
        Stage::Hand hand;
    };
    // An input that changed something, and the digest of what it left.
    struct Kept {
        std::function<void()> input;
        std::size_t digest;
    };

    void carry(std::function<void()> step, bool fromStage);
    void begin();
    void keep(std::function<void()> step);
    std::size_t digest() const;

    void recover(Stage::Hand before);
    void putBack(Stage::Hand before);
    void reenter(Stage::Hand before);
    void goHome(Stage::Hand before);
    void showFrameOnly(Stage::Hand before);
    void rebuild();
    void tryOut();

    void go(const Route& target);
    void enter(const Route& target);
    void build(const Route& target);
    void dropPages();

    Stage stage_;
    // Shown while there is no page, so that the stage never holds one that is gone.
    Element blank_;
    // The page on show is last; those before it are the plan that it extends.
    std::vector<std::unique_ptr<Page>> pages_;
    std::optional<std::string> pending_;

    // The pages are put back by building them again from where they started and retaking the inputs
    // since, for much of a page lives in its rows and panels and not in the record. Only the inputs that
    // changed something are kept, and an input that leads back to a state already passed drops those
    // that led away from it, so what is kept grows with what the adviser changed and not with time.
    Start start_;
    std::vector<Kept> kept_;
    std::unordered_map<std::size_t, std::size_t> keptUpTo_;  // a digest, and how many inputs lead to it
    std::optional<Start> entered_;                           // by the input under way
    bool inInput_ = false;
    bool catchesFaults_ = false;
    std::string fault_;
    std::size_t actsAtFault_ = 0;
    int inputTrials_ = 0;
    int recoveryTrials_ = 0;
};

}  // namespace kavozel
