#pragma once

#include <list>
#include <map>
#include <stdexcept>

#include "display/tape.hpp"
#include "host/kit/popup.hpp"
#include "host/kit/quote.hpp"
#include "host/kit/route.hpp"
#include "record/live.hpp"
#include "record/my_globals.hpp"
#include "widgets/dialog.hpp"
#include "widgets/info.hpp"

namespace kavozel {

class Row;

// The area below the bar and the heading.
inline constexpr Rect bodyRect{24, 140, 1232, 636};

// Wording is written when its pop-up opens, so it can speak of the policy on screen.
using Writer = std::function<Article()>;

// A button at the top right of a page.
struct HeaderButton {
    Element& button;
    Condition offered;

    void when(Condition condition) { offered = std::move(condition); }
};

// One page of the host screen: the frame, the pop-ups and the operations of the panels on it.
class Page : public HostScreen {
public:
    // `beneath` is the page that this one extends, if any.
    Page(Navigator& navigator, const Route& route, Page* beneath);

    Element& element(std::string_view path) override;
    void call(Operation operation) override;
    void jump(std::string_view label) override { navigator_.jump(label); }
    // As in the host's own rows, nought reads "None".
    std::string numberToString(double number) const override {
        return number == 0 ? "None" : lakhGrouped(number);
    }

    // Makes the screen true again. Runs after every input.
    virtual void settle();
    // What the page keeps beside its elements that input can change, listed once: the fault net digests
    // it, copies it out and gives it back to the page built again, as it does its elements.
    virtual void keeps(Tape& tape);
    // Takes up what it and its elements keep once that has been given back.
    virtual void givenBack();
    // Says on the page that the last input could not be carried out, until it is forgotten.
    virtual void tellFault(std::string text);
    void forgetFault() { fault_.clear(); }

    const Route& route() const { return route_; }
    const Navigator& navigator() const { return navigator_; }
    Page* beneath() const { return beneath_; }
    // The plan's own page: this one, or the lowest beneath it.
    Page& plan() { return beneath_ ? beneath_->plan() : *this; }
    const Quote& quote() const { return quote_; }
    // The record as it stood when the page was built.
    const Record& builtOn() const { return builtOn_; }

    Element& root() { return root_; }
    Element& body() { return *body_; }

    void on(Operation operation, std::function<void()> work) { operations_[operation] = std::move(work); }
    const std::map<Operation, std::function<void()>>& operations() const { return operations_; }
    // Told of each operation that is called on any page.
    static inline std::function<void(Operation)> observer;

    // State that lives as long as the page and that input can change, which goes on the tape with the
    // page's own: a value that the record does not hold, or a row that is selected.
    template <class State>
    State& keep(State state = {}) {
        auto kept = std::make_shared<State>(std::move(state));
        held_.push_back(kept);
        if constexpr (std::is_same_v<State, Row*>) {
            keptOnTape_.push_back([this, &held = *kept](Tape& tape) { keepPlace(tape, held); });
        } else {
            keptOnTape_.push_back([&held = *kept](Tape& tape) { tape(held); });
        }
        return *kept;
    }
    // A part that the page makes as it is built, or a cache that it derives: it lives as long as the
    // page, and a cache is copied and given back with the page, but neither is digested.
    template <class Part>
    Part& hold(Part part = {}) {
        auto held = std::make_shared<Part>(std::move(part));
        held_.push_back(held);
        return *held;
    }
    template <class Cache>
    Cache& cache(Cache cache = {}) {
        Cache& held = hold(std::move(cache));
        keptOnTape_.push_back([&held](Tape& tape) { tape.cache(held); });
        return held;
    }

    Popup& place(Popup::Factory factory, Popup::Manner manner);
    Popup& place(Info info, Writer writer);
    Popup& place(Dialog dialog, Popup::Manner manner = {.anew = true});
    Popup* openPopup();
    std::list<Popup>& popups() { return popups_; }

    HeaderButton& header(const std::string& name, std::string caption, std::function<void()> action);
    HeaderButton& header(std::string caption, Popup& popup);
    HeaderButton& info(std::string caption, Info info, Writer writer);
    HeaderButton& link(std::string caption, const std::string& label);

    // Makes a control lead to a page, and names it after that page.
    Element& leadTo(Element& control, const std::string& label);
    static std::string linkName(std::string_view label) { return "GoTo_" + std::string(label) + "_BTN"; }

protected:
    Element& faultLine() { return *faultLine_; }
    const std::string& fault() const { return fault_; }

    Quote quote_;

private:
    void addBar();
    void addHeading();

    Navigator& navigator_;
    const Route& route_;
    Page* beneath_;
    Element root_;
    Element* body_;
    Element* faultLine_;
    Element* outside_;
    Element* popupLayer_;
    Element* channel_ = nullptr;
    std::list<Popup> popups_;
    std::list<HeaderButton> headerButtons_;
    std::map<Operation, std::function<void()>> operations_;
    // A row that is kept selected goes on the tape as its place among the form's rows.
    virtual void keepPlace(Tape&, Row*&) { throw std::logic_error("only a form has rows"); }

    std::vector<std::shared_ptr<void>> held_;  // what keep, hold and cache made
    std::vector<std::function<void(Tape&)>> keptOnTape_;
    // The notice that the last input could not be carried out. It is not kept, as a page is only shown built
    // again after a fault, which tells it anew.
    std::string fault_;
    Record builtOn_;
};

// A name for the button with this caption: "Key features" gives "KeyFeatures_BTN".
std::string buttonName(std::string_view caption);

}  // namespace kavozel
