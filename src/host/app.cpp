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
    stage_.afterEvent = [this] { settle(); };
    stage_.carry = [this](std::function<void()> step) { input(std::move(step)); };
    enter(route("Home"));
    commit({});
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

void App::input(std::function<void()> step) {
    if (inInput_) return step();
    inInput_ = true;
    try {
        step();
    } catch (const std::exception& fault) {
        inInput_ = false;
        entered_.reset();
        if (!catchesFaults_) throw;
        fault_ = fault.what();
        recover();
        // The notice stays until the adviser next presses or types.
        actsAtFault_ = stage_.acts();
        page().tellFault(faultNotice);
        return;
    }
    inInput_ = false;
    commit(std::move(step));
}

void App::commit(std::function<void()> step) {
    if (entered_) {
        start_ = std::move(*std::exchange(entered_, std::nullopt));
        inputs_.clear();
    } else {
        inputs_.push_back(std::move(step));
    }
}

void App::recover() {
    inInput_ = true;
    pending_.reset();
    MyGlobals = start_.record;
    pages_.clear();
    for (const Route* each : start_.routes) build(*each);
    for (const auto& step : inputs_) step();
    // The press that the fault cut short is over.
    stage_.letGo();
    inInput_ = false;
}

void App::go(const Route& target) {
    const auto kept = std::ranges::find(pages_, &target, [](const auto& each) { return &each->route(); });
    if (kept == pages_.end()) return enter(target);
    pages_.erase(kept + 1, pages_.end());
    page().settle();
    stage_.show(page().root());
}

void App::enter(const Route& target) {
    if (target.extends) {
        const std::string plan = target.extends(pages_.front().get());
        if (plan != pages_.front()->route().label) enter(route(plan));
    } else {
        pages_.clear();
        const Value inherited = target.inherits.get();
        if (target.form) forgetPlan();
        target.inherits.set(inherited);
        entered_.emplace(MyGlobals);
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

}  // namespace kavozel
