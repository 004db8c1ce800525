#include "host/fault_net.hpp"

#include <stdexcept>
#include <utility>

#include "display/digest.hpp"
#include "host/app.hpp"
#include "host/routes.hpp"

namespace kavozel {
namespace {

// A press that a fault cut short is over, as if the pointer had been lifted just before it.
Stage::Hand lifted(Stage::Hand hand) { return {hand.at, false, std::nullopt}; }

// While pages are built again and inputs taken again, the clock reads the year that they read then.
class YearStopped {
public:
    explicit YearStopped(int year) : before_(stoppedYear()) { setCurrentYear(year); }
    YearStopped(const YearStopped&) = delete;
    YearStopped& operator=(const YearStopped&) = delete;
    ~YearStopped() { setCurrentYear(before_); }

private:
    std::optional<int> before_;
};

}  // namespace

void FaultNet::carry(std::function<void()> step, std::string what, bool fromStage) {
    if (inInput_) return step();
    Stage& stage = app_.stage_;
    const Route& where = app_.page().route();
    const Stage::Hand before = stage.hand();
    const std::size_t stirs = stage.stirs();
    const bool forced = inputTrials_ > 0;
    inputTrials_ -= forced;
    inInput_ = true;
    const auto began = std::chrono::steady_clock::now();
    try {
        step();
        if (forced) throw std::runtime_error("a fault was forced in this input");
    } catch (const std::exception& fault) {
        inInput_ = false;
        entered_.reset();
        app_.pending_.reset();
        if (!catchesFaults_) throw;
        fault_ = fault.what();
        const std::string how = recover(before);
        fault_ = where.label + ": " + what + ": " + fault_ + "; " + how;
        if (tell_) tell_(fault_);
        return;
    }
    inInput_ = false;
    if (entered_) return begin();
    // A move that nobody heard, or a refused key, changed nothing but where the pointer is.
    if (fromStage && stage.stirs() == stirs) return;
    keep(std::move(step), std::chrono::steady_clock::now() - began);
}

void FaultNet::entering() {
    // The hover is that of the page on show, which the new one replaces.
    entered_.emplace(Start{MyGlobals, {}, lifted(app_.stage_.hand())});
}

void FaultNet::built(const Route& page) {
    if (entered_) entered_->routes.push_back(&page);
    // The page beneath the new one as the adviser leaves it, for building the new one again over it.
    const Pages& beneath = app_.pages_;
    leftAs_.resize(beneath.empty() ? 0 : beneath.size() - 1);
    if (!beneath.empty()) leftAs_.push_back(std::make_shared<const PageView>(viewOf(*beneath.back())));
}

void FaultNet::begin() {
    entry_ = std::move(*std::exchange(entered_, std::nullopt));
    restart(entry_);
}

bool FaultNet::noticeStands() const { return app_.stage_.acts() == actsAtFault_; }

void FaultNet::restart(Start from) {
    start_ = std::move(from);
    // Anew, so that what a long gesture kept is given back.
    kept_ = {};
    keptUpTo_ = decltype(keptUpTo_){{digest(), 0}};
    lastTried_ = {};
}

void FaultNet::keep(std::function<void()> step, std::chrono::nanoseconds work) {
    const std::size_t now = digest();
    if (const auto passed = keptUpTo_.find(now); passed != keptUpTo_.end()) {
        // Back where it has been: what led away and back again leaves nothing behind.
        const auto back = kept_.begin() + static_cast<std::ptrdiff_t>(passed->second);
        for (auto each = back; each != kept_.end(); ++each) keptUpTo_.erase(each->digest);
        kept_.erase(back, kept_.end());
        lastTried_ = std::min(lastTried_, kept_.empty() ? std::chrono::nanoseconds{} : kept_.back().work);
        return;
    }
    work += kept_.empty() ? std::chrono::nanoseconds{} : kept_.back().work;
    kept_.push_back({std::move(step), now, currentYear(), work});
    keptUpTo_.emplace(now, kept_.size());
    if (work - lastTried_ >= markAfter_) mark();
}

// Starts afresh from the pages as they stand, where pages built from the record and what the pages on show
// hold are the very same; otherwise tries again once as much work has gathered again.
void FaultNet::mark() {
    lastTried_ = kept_.back().work;
    Start here = startHere();
    std::optional<std::size_t> reached;
    faultBuilding(here, [this, &reached] { reached = digest(); });
    if (reached == kept_.back().digest) restart(std::move(here));
}

// The panels keep the year that they were built in. A page beneath another, such as a plan beneath its
// illustration, is as it was when the adviser left it, so the next is built on the record and the view of
// that moment.
FaultNet::Start FaultNet::startHere() {
    const Pages& pages = app_.pages_;
    Start here{entry_.record, {}, app_.stage_.hand(), start_.year, {}, {}, {}, start_.frameOnly};
    for (std::size_t each = 0; each < pages.size(); ++each) {
        here.routes.push_back(&pages[each]->route());
        here.records.push_back(each + 1 < pages.size() ? pages[each + 1]->builtOn() : MyGlobals);
        here.views.push_back(viewOf(*pages[each]));
        if (each + 1 < pages.size()) here.left.push_back(leftAs_[each]);
    }
    return here;
}

std::string FaultNet::differenceOnceBuiltAgain() {
    const Pages& pages = app_.pages_;
    const Start here = startHere();
    const std::size_t shown = digest();
    const std::size_t record = digestOf(MyGlobals);
    std::vector<std::vector<std::string>> wiring;
    for (const auto& page : pages) wiring.push_back(wiringOf(*page));
    std::string found;
    const std::string fault = faultBuilding(here, [&] {
        if (digestOf(MyGlobals) != record) found = "the record";
        for (std::size_t each = 0; each < pages.size() && found.empty(); ++each) {
            const std::string difference = firstDifference(here.views[each], viewOf(*pages[each]));
            if (!difference.empty()) found = pages[each]->route().label + ": " + difference;
        }
        for (std::size_t each = 0; each < pages.size() && found.empty(); ++each) {
            const auto [mine, theirs] = std::ranges::mismatch(wiring[each], wiringOf(*pages[each]));
            if (mine != wiring[each].end()) found = pages[each]->route().label + ": the handlers of " + *mine;
        }
        if (found.empty() && digest() != shown) found = "the digest";
    });
    return fault.empty() ? found : "building them, where " + fault;
}

std::string FaultNet::showBuiltAgain() {
    Start here = startHere();
    try {
        rebuild(here);
    } catch (const std::exception& fault) {
        return fault.what();
    }
    app_.stage_.restore(here.hand);
    restart(std::move(here));
    return "";
}

// Builds pages from `from` in place of those on show, without showing them, and lets `look` see them; then
// the pages on show and the record are as before. Like an input, building them may fault: then it answers
// what faulted, and nothing else follows from it.
std::string FaultNet::faultBuilding(const Start& from, const std::function<void()>& look) {
    const Record live = MyGlobals;
    const std::optional<std::string> pending = app_.pending_;
    Pages shown = std::exchange(app_.pages_, {});
    std::vector<std::shared_ptr<const PageView>> left = std::exchange(leftAs_, {});
    trial_ = true;
    std::string fault;
    try {
        buildFrom(from);
        look();
    } catch (const std::exception& thrown) {
        fault = thrown.what();
    }
    trial_ = false;
    std::exchange(app_.pages_, std::move(shown)).clear();
    leftAs_ = std::move(left);
    MyGlobals = live;
    app_.pending_ = pending;
    return fault;
}

void FaultNet::buildFrom(const Start& from) {
    const YearStopped year(from.year);
    MyGlobals = from.record;
    const auto showAsItWas = [this](std::size_t each, const PageView& view) {
        Page& page = *app_.pages_[each];
        if (const std::string unlike = show(view, page); !unlike.empty())
            throw std::logic_error(page.route().label + " was built again in another shape: " + unlike);
    };
    for (std::size_t each = 0; each < from.routes.size(); ++each) {
        // The frame is given its view as any page is, so that it too can be a start while its notice shows.
        from.frameOnly ? buildFrame() : app_.build(*from.routes[each]);
        if (from.views.empty()) continue;
        MyGlobals = from.records[each];
        showAsItWas(each, each < from.left.size() ? *from.left[each] : from.views[each]);
    }
    // A page may write on one beneath it, as the fund allocation writes the plan's shares.
    for (std::size_t each = 0; each < from.left.size(); ++each) showAsItWas(each, from.views[each]);
}

std::size_t FaultNet::digest() const {
    Digest digest;
    digest.add(digestOf(MyGlobals));
    for (const auto& each : app_.pages_) {
        digest.add(each->root().digest());
        Tape kept(digest);
        each->keeps(kept);
    }
    digest.add(std::size_t{app_.stage_.held()});
    return digest.value();
}

// Each way of putting the page back is tried in turn, the next only if the one before faulted too, and
// the last cannot fault: it builds nothing but the frame.
std::string FaultNet::recover(Stage::Hand before) {
    inInput_ = true;
    struct Way {
        void (FaultNet::*take)(Stage::Hand);
        const char* notice;
        const char* told;
    };
    const Way ways[] = {
        {&FaultNet::putBack, faultNotice, "the page was put back as it was before it"},
        {&FaultNet::reenter, planNotice, "the plan was put back as it was entered"},
        {&FaultNet::goHome, homeNotice, "the plan was closed"},
    };
    const char* told = "only the frame of Home is left";
    bool recovered = false;
    for (const Way& way : ways) {
        try {
            (this->*way.take)(before);
            // The frame stays the frame until the adviser leaves it.
            app_.page().tellFault(start_.frameOnly ? frameNotice : way.notice);
            told = way.told;
            recovered = true;
            break;
        } catch (const std::exception& fault) {
            fault_ += std::string("; and then ") + fault.what();
        }
    }
    if (!recovered) showFrameOnly(before);
    entered_.reset();
    app_.pending_.reset();
    inInput_ = false;
    // The notice stays until the adviser next presses or types.
    actsAtFault_ = app_.stage_.acts();
    return told;
}

void FaultNet::putBack(Stage::Hand before) {
    rebuild(start_);
    for (const Kept& each : kept_) {
        const YearStopped year(each.year);
        each.input();
    }
    tryOut();
    Stage& stage = app_.stage_;
    stage.restore(before);
    if (before.held) {
        stage.letGo();
        keep([this] { app_.stage_.letGo(); }, {});
    }
}

void FaultNet::reenter(Stage::Hand before) {
    rebuild(entry_);
    tryOut();
    entry_.hand = lifted(before);
    app_.stage_.restore(entry_.hand);
    restart(entry_);
}

void FaultNet::goHome(Stage::Hand before) {
    app_.dropPages();
    MyGlobals = entry_.record;
    app_.stage_.restore(lifted(before));
    app_.enter(app_.route("Home"));
    tryOut();
    begin();
}

void FaultNet::showFrameOnly(Stage::Hand before) {
    app_.dropPages();
    app_.stage_.restore(lifted(before));
    buildFrame();
    entry_ = {MyGlobals, {&app_.route("Home")}, app_.stage_.hand()};
    entry_.frameOnly = true;
    restart(entry_);
    app_.page().tellFault(frameNotice);
}

// Home's frame alone builds no panel, so that it cannot fault.
void FaultNet::buildFrame() {
    app_.pages_.push_back(std::make_unique<Page>(app_, app_.route("Home"), nullptr));
    app_.page().settle();
    if (!trial_) app_.stage_.show(app_.page().root());
}

void FaultNet::rebuild(const Start& from) {
    app_.dropPages();
    app_.pending_.reset();
    app_.stage_.restore(from.hand);
    buildFrom(from);
}

void FaultNet::tryOut() {
    if (recoveryTrials_ == 0) return;
    --recoveryTrials_;
    throw std::runtime_error("a fault was forced in putting the page back");
}

}  // namespace kavozel
