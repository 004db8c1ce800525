#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "display/clock.hpp"
#include "display/stage.hpp"
#include "host/page_view.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

class App;
struct Route;

// What lets a fault cost only the input in which it happened: every input of the app passes through it, and
// it keeps what it needs to put the pages back as they were before that input.
class FaultNet {
public:
    explicit FaultNet(App& app) : app_(app) {}

    // From now on a fault costs only the input in which it happened: the page is put back as it was
    // before that input, and says that its figure could not be worked out. Each fault is told in a line
    // to `tell`, if given: the page, the input, what went wrong and how the page was put back.
    void catchFaults(std::function<void(const std::string& line)> tell = {}) {
        catchesFaults_ = true;
        tell_ = std::move(tell);
    }
    // That line for the last fault that was caught, once; or the empty text.
    std::string takeFault() { return std::exchange(fault_, {}); }

    // So that anyone can try the net: the next input faults once it has been carried out, or the next
    // attempt at putting a page back faults too (each time asked, one attempt more).
    enum class Trial { input, recovery };
    void force(Trial trial) { ++(trial == Trial::input ? inputTrials_ : recoveryTrials_); }
    // How many inputs it keeps to put the page back with.
    std::size_t inputsKept() const { return kept_.size(); }
    // How much work of retaking inputs, at most, it lets gather before it tries to start afresh from the
    // page as it is; zero tries after every input that it keeps.
    void markAfter(std::chrono::microseconds work) { markAfter_ = work; }
    // Where pages built again, unseen, from the record and from what the pages on show hold would first
    // differ from those on show; the empty text where they would be the very same, as they must be.
    std::string differenceOnceBuiltAgain();
    // Shows in place of the pages on show those built again from the record and from what they hold, as a
    // put-back does but with the press still held, and starts afresh from them; so that the next inputs
    // can tell whether they go on as those would have. Answers what faulted in building them, or the
    // empty text.
    std::string showBuiltAgain();

    static constexpr const char* faultNotice =
        "This figure could not be worked out. The page is as it was before your last change.";
    static constexpr const char* planNotice =
        "This figure could not be worked out. The plan is as it was when you opened it.";
    static constexpr const char* homeNotice =
        "This figure could not be worked out, and the plan has been closed. Please open it again.";
    static constexpr const char* frameNotice =
        "This page could not be shown. Please start the program again.";

    // What the app tells the net, and asks of it.
    // Carries out one input; `fromStage` where the stage handed it over, so that a move that nobody heard
    // can be passed over.
    void carry(std::function<void()> step, std::string what, bool fromStage);
    // A plan is being entered afresh, with the record as it stands now; and then each of its pages is built.
    void entering();
    void built(const Route& page);
    // Takes the plan just entered as the start.
    void begin();
    // Pages are being built to be compared, and are not to be shown.
    bool unseen() const { return trial_; }
    // The notice of the last fault stands until the adviser next presses or types.
    bool noticeStands() const;

private:
    // Where the pages can be built again from: the record, the pages built with it and the year that they
    // read, where the pointer was, and what the pages held beyond how they are built.
    struct Start {
        Record record;
        std::vector<const Route*> routes;
        Stage::Hand hand;
        int year = currentYear();
        // For a page as it stood later: the record that each page takes up once it is built, as if stored
        // from outside, and then what it held beside it. None: as they are built.
        std::vector<Record> records;
        std::vector<PageView> views;
        // What each page beneath another held when the adviser left it for the next, which is what the next
        // was built over; shared, since it never changes.
        std::vector<std::shared_ptr<const PageView>> left;
        bool frameOnly = false;  // Home's frame alone, the last resort
    };
    // An input that changed something, the digest of what it left, the year that it read, and the time
    // that the inputs kept up to it took.
    struct Kept {
        std::function<void()> input;
        std::size_t digest;
        int year;
        std::chrono::nanoseconds work;
    };

    void keep(std::function<void()> step, std::chrono::nanoseconds work);
    std::size_t digest() const;
    void restart(Start from);
    void mark();
    Start startHere();
    std::string faultBuilding(const Start& from, const std::function<void()>& look);
    void buildFrom(const Start& from);
    void buildFrame();

    // Answers how the page was put back.
    std::string recover(Stage::Hand before);
    void putBack(Stage::Hand before);
    void reenter(Stage::Hand before);
    void goHome(Stage::Hand before);
    void showFrameOnly(Stage::Hand before);
    void rebuild(const Start& from);
    void tryOut();

    App& app_;
    // The pages are put back by building them again from where they started and retaking the inputs
    // since, for much of a page lives in its rows and panels and not in the record. Only the inputs that
    // changed something are kept, and an input that leads back to a state already passed drops those
    // that led away from it, so what is kept grows with what the adviser changed and not with time.
    Start entry_;  // the plan as it was entered
    Start start_;  // where a put-back starts: there, or the page as it stood later
    std::vector<Kept> kept_;
    std::unordered_map<std::size_t, std::size_t> keptUpTo_;  // a digest, and how many inputs lead to it
    std::optional<Start> entered_;                           // by the input under way
    // What each page beneath another held as the next was built over it.
    std::vector<std::shared_ptr<const PageView>> leftAs_;
    // Once the kept inputs would take this long to take again, the net tries to start afresh from the page
    // as it stands, which it can where the page is what a page built from the record and its view would be.
    std::chrono::nanoseconds markAfter_ = std::chrono::microseconds(2500);
    std::chrono::nanoseconds lastTried_{};
    bool trial_ = false;  // pages are being built to be compared, and not shown
    bool inInput_ = false;
    bool catchesFaults_ = false;
    std::function<void(const std::string&)> tell_;
    std::string fault_;
    std::size_t actsAtFault_ = 0;
    int inputTrials_ = 0;
    int recoveryTrials_ = 0;
};

}  // namespace kavozel
