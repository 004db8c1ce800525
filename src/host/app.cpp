#include "host/app.hpp"

#include <stdexcept>
#include <utility>

#include "display/digest.hpp"
#include "host/kit/form.hpp"
#include "host/routes.hpp"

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

// Starts afresh from the pages as they stand, where pages built from the record and what the pages on show
// hold are the very same; otherwise tries again once as much work has gathered again.
void App::mark() {
    lastTried_ = kept_.back().work;
    Start here = startHere();
    std::optional<std::size_t> reached;
    faultBuilding(here, [this, &reached] { reached = digest(); });
    if (reached == kept_.back().digest) restart(std::move(here));
}

// The panels keep the year that they were built in. A page beneath another, such as a plan beneath its
// illustration, is as it was when the adviser left it, so the next is built on the record of that moment.
App::Start App::startHere() {
    Start here{entry_.record, {}, stage_.hand(), start_.year, {}, {}, start_.frameOnly};
    for (std::size_t each = 0; each < pages_.size(); ++each) {
        here.routes.push_back(&pages_[each]->route());
        here.records.push_back(each + 1 < pages_.size() ? pages_[each + 1]->builtOn() : MyGlobals);
        here.views.push_back(viewOf(*pages_[each]));
    }
    return here;
}

std::string App::differenceOnceBuiltAgain() {
    const Start here = startHere();
    const std::size_t shown = digest();
    const std::size_t record = digestOf(MyGlobals);
    std::vector<std::vector<std::string>> wiring;
    for (const auto& page : pages_) wiring.push_back(wiringOf(*page));
    std::string found;
    const std::string fault = faultBuilding(here, [&] {
        if (digestOf(MyGlobals) != record) found = "the record";
        for (std::size_t each = 0; each < pages_.size() && found.empty(); ++each) {
            const std::string difference = firstDifference(here.views[each], viewOf(*pages_[each]));
            if (!difference.empty()) found = pages_[each]->route().label + ": " + difference;
        }
        for (std::size_t each = 0; each < pages_.size() && found.empty(); ++each) {
            const auto [mine, theirs] = std::ranges::mismatch(wiring[each], wiringOf(*pages_[each]));
            if (mine != wiring[each].end())
                found = pages_[each]->route().label + ": the handlers of " + *mine;
        }
        if (found.empty() && digest() != shown) found = "the digest";
    });
    return fault.empty() ? found : "building them, where " + fault;
}

std::string App::showBuiltAgain() {
    Start here = startHere();
    try {
        rebuild(here);
    } catch (const std::exception& fault) {
        return fault.what();
    }
    stage_.restore(here.hand);
    restart(std::move(here));
    return "";
}

// Builds pages from `from` in place of those on show, without showing them, and lets `look` see them; then
// the pages on show and the record are as before. Like an input, building them may fault: then it answers
// what faulted, and nothing else follows from it.
std::string App::faultBuilding(const Start& from, const std::function<void()>& look) {
    const Record live = MyGlobals;
    const std::optional<std::string> pending = pending_;
    Pages shown = std::exchange(pages_, {});
    trial_ = true;
    std::string fault;
    try {
        buildFrom(from);
        look();
    } catch (const std::exception& thrown) {
        fault = thrown.what();
    }
    trial_ = false;
    std::exchange(pages_, std::move(shown)).clear();
    MyGlobals = live;
    pending_ = pending;
    return fault;
}

void App::buildFrom(const Start& from) {
    const YearStopped year(from.year);
    MyGlobals = from.record;
    if (from.frameOnly) return buildFrame();
    const auto showAsItWas = [&from, this](std::size_t each) {
        if (const std::string unlike = show(from.views[each], *pages_[each]); !unlike.empty())
            throw std::logic_error(pages_[each]->route().label +
                                   " was built again in another shape: " + unlike);
    };
    for (std::size_t each = 0; each < from.routes.size(); ++each) {
        build(*from.routes[each]);
        if (from.views.empty()) continue;
        MyGlobals = from.records[each];
        showAsItWas(each);
    }
    // A page may write on the one beneath it, as the fund allocation writes the plan's shares.
    for (std::size_t each = 0; each + 1 < from.views.size(); ++each) showAsItWas(each);
}

std::size_t App::digest() const {
    Digest digest;
    digest.add(digestOf(MyGlobals));
    for (const auto& each : pages_) {
        digest.add(each->root().digest());
        Tape kept(digest);
        each->keeps(kept);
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
        // The hover is that of the page on show, which the new one replaces.
        entered_.emplace(Start{MyGlobals, {}, lifted(stage_.hand())});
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
    for (Popup& popup : page().popups()) popup.pageBuilt();
    if (!trial_) stage_.show(page().root());
}

void App::dropPages() {
    stage_.show(blank_);
    pages_.clear();
}

}  // namespace kavozel
