#include "host/app.hpp"

#include <stdexcept>
#include <utility>

#include "display/digest.hpp"
#include "host/kit/form.hpp"
#include "host/routes.hpp"
#include "widgets/slider.hpp"

namespace kavozel {
namespace {

// Nothing of one plan may leak into the next, so only what is known of the customer is kept.
void forgetPlan() {
    const Record before = std::exchange(MyGlobals, Record());
    const auto keep = [&before](auto... fields) { ((MyGlobals.*fields = before.*fields), ...); };
    keep(&Record::ChannelName, &Record::CurrentAge);
    keep(&Record::Education_UW, &Record::Occupation_UW, &Record::Income_UW, &Record::Income_Brac_UW);
    keep(&Record::HLV_Annualised_Income, &Record::Lifecover, &Record::BasicExpense, &Record::Existing_Loan,
         &Record::Existing_Loan_EMI, &Record::InsuranceCover, &Record::QD_AgeCover,
         &Record::Recommended_Sum_Assured);
}

// A press that a fault cut short is over, as if the pointer had been lifted just before it.
Stage::Hand lifted(Stage::Hand hand) { return {hand.at, false}; }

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

App::App() {
    MyGlobals = Record();
    blank_.rect = canvas;
    stage_.show(blank_);
    stage_.afterEvent = [this] { settle(); };
    stage_.carry = [this](std::function<void()> step, std::string what) {
        carry(std::move(step), std::move(what), true);
    };
    enter(route("Home"));
    begin();
}

const Routes& App::routes() const { return allRoutes(); }

const Route& App::route(std::string_view label) const {
    const auto found = std::ranges::find(routes(), label, &Route::label);
    if (found == routes().end()) throw std::logic_error("no page labelled " + std::string(label));
    return *found;
}

void App::open(std::string_view label) {
    const Route& target = route(label);
    input(
        [this, &target] {
            stage_.letGo();
            const Page* plan = pages_.front().get();
            const bool samePlan = target.extends && target.extends(plan) == plan->route().label;
            samePlan ? go(target) : enter(target);
        },
        "opening " + target.label);
}

void App::settle() {
    if (stage_.acts() != actsAtFault_) page().forgetFault();
    page().settle();
    if (const auto label = std::exchange(pending_, std::nullopt)) go(route(*label));
}

void App::carry(std::function<void()> step, std::string what, bool fromStage) {
    if (inInput_) return step();
    const Route& where = page().route();
    const Stage::Hand before = stage_.hand();
    const std::size_t stirs = stage_.stirs();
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
        pending_.reset();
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
    if (fromStage && stage_.stirs() == stirs) return;
    keep(std::move(step), std::chrono::steady_clock::now() - began);
}

void App::begin() {
    entry_ = std::move(*std::exchange(entered_, std::nullopt));
    restart(entry_);
}

void App::restart(Start from) {
    start_ = std::move(from);
    // Anew, so that what a long gesture kept is given back.
    kept_ = {};
    keptUpTo_ = decltype(keptUpTo_){{digest(), 0}};
    lastTried_ = {};
}

void App::keep(std::function<void()> step, std::chrono::nanoseconds work) {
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

// Starts afresh from the pages as they stand, where pages built from the record and what the view keeps
// would be the very same; otherwise tries again once as much work has gathered again.
void App::mark() {
    // Of what may be held, only a thumb can be taken hold of again: try as soon as it is let go.
    if (stage_.held() && !holdsAThumb()) return;
    lastTried_ = kept_.back().work;
    // The panels keep the year that they were built in. A page beneath another, such as a plan beneath its
    // illustration, is as it was when the adviser left it, so it takes up the record that the next was
    // built on.
    Start here{entry_.record, {}, stage_.hand(), start_.year, {}, {}, start_.frameOnly};
    for (std::size_t each = 0; each < pages_.size(); ++each) {
        here.routes.push_back(&pages_[each]->route());
        here.records.push_back(each + 1 < pages_.size() ? pages_[each + 1]->builtOn() : MyGlobals);
        here.views.push_back(viewOf(*pages_[each]));
    }
    if (digestBuiltFrom(here) == kept_.back().digest) restart(std::move(here));
}

bool App::holdsAThumb() {
    bool found = false;
    page().root().visit([&found](Element& element) {
        const auto* slider = dynamic_cast<const DragSlider*>(&element);
        found |= slider && slider->dragging();
    });
    return found;
}

// Builds pages from `from` in place of those on show, without showing them, and answers the digest
// that they reach, or none where building faults; then the pages on show and the record are as before.
std::optional<std::size_t> App::digestBuiltFrom(const Start& from) {
    const Record live = MyGlobals;
    const std::optional<std::string> pending = pending_;
    Pages shown = std::exchange(pages_, {});
    trial_ = true;
    std::optional<std::size_t> reached;
    try {
        buildFrom(from);
        reached = digest();
    } catch (const std::exception&) {
        reached.reset();
    }
    trial_ = false;
    std::exchange(pages_, std::move(shown)).clear();
    MyGlobals = live;
    pending_ = pending;
    return reached;
}

void App::buildFrom(const Start& from) {
    const YearStopped year(from.year);
    MyGlobals = from.record;
    if (from.frameOnly) return buildFrame();
    for (std::size_t each = 0; each < from.routes.size(); ++each) {
        build(*from.routes[each]);
        if (from.views.empty()) continue;
        MyGlobals = from.records[each];
        if (!show(from.views[each], page())) throw std::logic_error("the pages were built in another shape");
    }
}

std::size_t App::digest() const {
    Digest digest;
    digest.add(digestOf(MyGlobals));
    for (const auto& each : pages_) {
        digest.add(each->root().digest());
        each->addState(digest);
    }
    digest.add(std::size_t{stage_.held()});
    return digest.value();
}

// Each way of putting the page back is tried in turn, the next only if the one before faulted too, and
// the last cannot fault: it builds nothing but the frame.
std::string App::recover(Stage::Hand before) {
    inInput_ = true;
    struct Way {
        void (App::*take)(Stage::Hand);
        const char* notice;
        const char* told;
    };
    const Way ways[] = {
        {&App::putBack, faultNotice, "the page was put back as it was before it"},
        {&App::reenter, planNotice, "the plan was put back as it was entered"},
        {&App::goHome, homeNotice, "the plan was closed"},
    };
    const char* told = "only the frame of Home is left";
    bool recovered = false;
    for (const Way& way : ways) {
        try {
            (this->*way.take)(before);
            // The frame stays the frame until the adviser leaves it.
            page().tellFault(start_.frameOnly ? frameNotice : way.notice);
            told = way.told;
            recovered = true;
            break;
        } catch (const std::exception& fault) {
            fault_ += std::string("; and then ") + fault.what();
        }
    }
    if (!recovered) showFrameOnly(before);
    entered_.reset();
    pending_.reset();
    inInput_ = false;
    // The notice stays until the adviser next presses or types.
    actsAtFault_ = stage_.acts();
    return told;
}

void App::putBack(Stage::Hand before) {
    rebuild(start_);
    for (const Kept& each : kept_) {
        const YearStopped year(each.year);
        each.input();
    }
    tryOut();
    stage_.restore(before);
    if (before.held) {
        stage_.letGo();
        keep([this] { stage_.letGo(); }, {});
    }
}

void App::reenter(Stage::Hand before) {
    rebuild(entry_);
    tryOut();
    entry_.hand = lifted(before);
    stage_.restore(entry_.hand);
    restart(entry_);
}

void App::goHome(Stage::Hand before) {
    dropPages();
    MyGlobals = entry_.record;
    stage_.restore(lifted(before));
    enter(route("Home"));
    tryOut();
    begin();
}

void App::showFrameOnly(Stage::Hand before) {
    dropPages();
    stage_.restore(lifted(before));
    buildFrame();
    entry_ = {MyGlobals, {&route("Home")}, stage_.hand()};
    entry_.frameOnly = true;
    restart(entry_);
    page().tellFault(frameNotice);
}

// Home's frame alone builds no panel, so that it cannot fault.
void App::buildFrame() {
    pages_.push_back(std::make_unique<Page>(*this, route("Home"), nullptr));
    page().settle();
    if (!trial_) stage_.show(page().root());
}

void App::rebuild(const Start& from) {
    dropPages();
    pending_.reset();
    stage_.restore(from.hand);
    buildFrom(from);
}

void App::tryOut() {
    if (recoveryTrials_ == 0) return;
    --recoveryTrials_;
    throw std::runtime_error("a fault was forced in putting the page back");
}

void App::go(const Route& target) {
    const auto kept = std::ranges::find(pages_, &target, [](const auto& each) { return &each->route(); });
    if (kept == pages_.end()) return enter(target);
    stage_.show(blank_);
    pages_.erase(kept + 1, pages_.end());
    page().settle();
    stage_.show(page().root());
}

void App::enter(const Route& target) {
    if (target.extends) {
        const std::string plan = target.extends(pages_.front().get());
        if (plan != pages_.front()->route().label) enter(route(plan));
    } else {
        dropPages();
        const Value inherited = target.inherits.get();
        if (target.form) forgetPlan();
        target.inherits.set(inherited);
        entered_.emplace(Start{MyGlobals, {}, stage_.hand()});
    }
    build(target);
}

void App::build(const Route& target) {
    if (entered_) entered_->routes.push_back(&target);
    Page* beneath = pages_.empty() ? nullptr : &page();
    if (target.form) {
        pages_.push_back(std::make_unique<Form>(*this, target, beneath));
        target.form(static_cast<Form&>(page()));
    } else {
        pages_.push_back(std::make_unique<Page>(*this, target, beneath));
        target.page(page());
    }
    page().settle();
    if (!trial_) stage_.show(page().root());
}

void App::dropPages() {
    stage_.show(blank_);
    pages_.clear();
}

}  // namespace kavozel
