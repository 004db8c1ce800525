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
Stage::Hand lifted(Stage::Hand hand) { return {hand.at, false}; }

}  // namespace

App::App() {
    MyGlobals = Record();
    blank_.rect = canvas;
    stage_.show(blank_);
    stage_.afterEvent = [this] { settle(); };
    stage_.carry = [this](std::function<void()> step) { carry(std::move(step), true); };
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
    input([this, &target] {
        stage_.letGo();
        const Page* plan = pages_.front().get();
        const bool samePlan = target.extends && target.extends(plan) == plan->route().label;
        samePlan ? go(target) : enter(target);
    });
}

void App::settle() {
    if (stage_.acts() != actsAtFault_) page().forgetFault();
    page().settle();
    if (const auto label = std::exchange(pending_, std::nullopt)) go(route(*label));
}

void App::carry(std::function<void()> step, bool fromStage) {
    if (inInput_) return step();
    const Stage::Hand before = stage_.hand();
    const std::size_t stirs = stage_.stirs();
    const bool forced = inputTrials_ > 0;
    inputTrials_ -= forced;
    inInput_ = true;
    try {
        step();
        if (forced) throw std::runtime_error("a fault was forced in this input");
    } catch (const std::exception& fault) {
        inInput_ = false;
        entered_.reset();
        pending_.reset();
        if (!catchesFaults_) throw;
        fault_ = fault.what();
        recover(before);
        return;
    }
    inInput_ = false;
    if (entered_) return begin();
    // A move that nobody heard, or a refused key, changed nothing but where the pointer is.
    if (fromStage && stage_.stirs() == stirs) return;
    keep(std::move(step));
}

void App::begin() {
    start_ = std::move(*std::exchange(entered_, std::nullopt));
    kept_.clear();
    keptUpTo_ = {{digest(), 0}};
}

void App::keep(std::function<void()> step) {
    const std::size_t now = digest();
    if (const auto passed = keptUpTo_.find(now); passed != keptUpTo_.end()) {
        // Back where it has been: what led away and back again leaves nothing behind.
        const auto back = kept_.begin() + static_cast<std::ptrdiff_t>(passed->second);
        for (auto each = back; each != kept_.end(); ++each) keptUpTo_.erase(each->digest);
        kept_.erase(back, kept_.end());
        return;
    }
    kept_.push_back({std::move(step), now});
    keptUpTo_.emplace(now, kept_.size());
}

std::size_t App::digest() const {
    Digest digest;
    digest.add(digestOf(MyGlobals));
    for (const auto& each : pages_) digest.add(each->root().digest());
    digest.add(std::size_t{stage_.held()});
    return digest.value();
}

// Each way of putting the page back is tried in turn, the next only if the one before faulted too, and
// the last cannot fault: it builds nothing but the frame.
void App::recover(Stage::Hand before) {
    inInput_ = true;
    const std::pair<void (App::*)(Stage::Hand), const char*> ways[] = {
        {&App::putBack, faultNotice}, {&App::reenter, planNotice}, {&App::goHome, homeNotice}};
    bool recovered = false;
    for (const auto& [way, notice] : ways) {
        try {
            (this->*way)(before);
            page().tellFault(notice);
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
}

void App::putBack(Stage::Hand before) {
    rebuild();
    for (const Kept& each : kept_) each.input();
    tryOut();
    stage_.restore(before);
    if (before.held) {
        stage_.letGo();
        keep([this] { stage_.letGo(); });
    }
}

void App::reenter(Stage::Hand before) {
    rebuild();
    tryOut();
    start_.hand = lifted(before);
    stage_.restore(start_.hand);
    kept_.clear();
    keptUpTo_ = {{digest(), 0}};
}

void App::goHome(Stage::Hand before) {
    dropPages();
    MyGlobals = start_.record;
    stage_.restore(lifted(before));
    enter(route("Home"));
    tryOut();
    begin();
}

void App::showFrameOnly(Stage::Hand before) {
    dropPages();
    stage_.restore(lifted(before));
    const Route& home = route("Home");
    pages_.push_back(std::make_unique<Page>(*this, home, nullptr));
    page().settle();
    page().tellFault(frameNotice);
    stage_.show(page().root());
    start_ = {MyGlobals, {&home}, stage_.hand()};
    kept_.clear();
    keptUpTo_ = {{digest(), 0}};
}

void App::rebuild() {
    dropPages();
    pending_.reset();
    MyGlobals = start_.record;
    stage_.restore(start_.hand);
    for (const Route* each : start_.routes) build(*each);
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
    stage_.show(page().root());
}

void App::dropPages() {
    stage_.show(blank_);
    pages_.clear();
}

}  // namespace kavozel
