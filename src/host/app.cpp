/*
 * Moves the program from page to page and keeps the stack of pages, in which a plan lies beneath
 * the pages that extend it. A jump asked for during an event is only noted; settle() makes it once
 * the event is over. From there go() returns to a page that is still in the stack, while enter()
 * builds one afresh, with its plan first if need be. Pages are destroyed only after the stage has
 * been given the blank element.
 */
#include "host/app.hpp"

#include <stdexcept>
#include <utility>

#include "host/kit/form.hpp"
#include "host/routes.hpp"

namespace kavozel {
namespace {

// Nothing of one plan may leak into the next, so only what is known of the customer is kept.
void forgetPlan() {
    const Record before = std::exchange(MyGlobals, Record());
    // Each argument is a pointer to a member, copied back from the old record. A field that is not
    // listed falls back to its default, so a new fact about the customer must be added below to
    // survive a change of plan.
    const auto keep = [&before](auto... fields) { ((MyGlobals.*fields = before.*fields), ...); };
    keep(&Record::ChannelName, &Record::CurrentAge);
    keep(&Record::Education_UW, &Record::Occupation_UW, &Record::Income_UW, &Record::Income_Brac_UW);
    keep(&Record::HLV_Annualised_Income, &Record::Lifecover, &Record::BasicExpense, &Record::Existing_Loan,
         &Record::Existing_Loan_EMI, &Record::InsuranceCover, &Record::QD_AgeCover,
         &Record::Recommended_Sum_Assured);
}

}  // namespace

App::App() {
    MyGlobals = Record();
    blank_.rect = canvas;
    stage_.show(blank_);
    stage_.afterEvent = [this] { settle(); };
    stage_.carry = [this](std::function<void()> step, std::string what) {
        net_.carry(std::move(step), std::move(what), true);
    };
    enter(route("Home"));
    net_.begin();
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
    if (!net_.noticeStands()) page().forgetFault();
    page().settle();
    // The label is cleared before the jump is made, so the next settle() does not make it again.
    if (const auto label = std::exchange(pending_, std::nullopt)) go(route(*label));
}

void App::go(const Route& target) {
    const auto kept = std::ranges::find(pages_, &target, [](const auto& each) { return &each->route(); });
    if (kept == pages_.end()) return enter(target);
    stage_.show(blank_);
    // Only the pages above the kept one go. Those beneath stay, since the kept page was built on
    // them.
    pages_.erase(kept + 1, pages_.end());
    page().settle();
    stage_.show(page().root());
}

void App::enter(const Route& target) {
    if (target.extends) {
        const std::string plan = target.extends(pages_.front().get());
        // Entering the plan replaces the whole stack, after which the target is built on top of
        // it.
        if (plan != pages_.front()->route().label) enter(route(plan));
    } else {
        dropPages();
        // Read before forgetPlan() wipes the record and written back after it, or the inherited
        // value would be lost.
        const Value inherited = target.inherits.get();
        if (target.form) forgetPlan();
        target.inherits.set(inherited);
        net_.entering();
    }
    build(target);
}

void App::build(const Route& target) {
    net_.built(target);
    Page* beneath = pages_.empty() ? nullptr : &page();
    if (target.form) {
        // The page joins the stack before its builder runs, because page() returns the last one.
        pages_.push_back(std::make_unique<Form>(*this, target, beneath));
        target.form(static_cast<Form&>(page()));
    } else {
        pages_.push_back(std::make_unique<Page>(*this, target, beneath));
        target.page(page());
    }
    page().settle();
    for (Popup& popup : page().popups()) popup.pageBuilt();
    if (!net_.unseen()) stage_.show(page().root());
}

void App::dropPages() {
    stage_.show(blank_);
    pages_.clear();
}

}  // namespace kavozel
