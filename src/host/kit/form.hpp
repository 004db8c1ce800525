#pragma once

#include <map>

#include "host/kit/choice_row.hpp"
#include "host/kit/plain_rows.hpp"
#include "host/kit/result_card.hpp"
#include "host/kit/slider_row.hpp"
#include "host/kit/stepper_row.hpp"
#include "record/my_globals.hpp"
#include "widgets/channels.hpp"

namespace kavozel {

// A page of input rows with a live result.
//
// Panels write and move on, so after every input the form settles. Each row first notices what the
// input changed. Then, from the top down, each row replays its value through its own panel, which
// redoes the bounds of the rows below, and these take the nearest value that still fits. So rows
// stand in the order in which they depend on each other, and operations must bear repeating.
class Form : public Page {
public:
    Form(Navigator& navigator, const Route& route, Page* beneath);

    SliderRow& slider(Phrase label, Slider panel);
    SliderRow& slider(Phrase label, const std::vector<Variant<Slider>>& variants);
    StepperRow& stepper(Phrase label, Stepper panel);
    StepperRow& stepper(Phrase label, const std::vector<Variant<Stepper>>& variants);
    ChoiceRow& choice(Phrase label, Choice panel);
    ChoiceRow& choice(Phrase label, const std::vector<Variant<Choice>>& variants);
    Row& readout(Phrase label, const std::string& field, Phrase text = {});
    // A term that the plan fixes, shown as a slider shows its value: the number, with its unit beside it.
    // Without a value, a panel writes the number into the field.
    Row& term(Phrase label, const std::string& field, Phrase years = {});
    Row& button(Phrase label, std::string name, Phrase caption, std::function<void()> action);
    Row& rule(std::function<void()> step);
    template <class Kind>
    Kind& add(std::unique_ptr<Kind> row) {
        Kind& added = *row;
        append(std::move(row));
        return added;
    }

    // The rows that follow go on a tab. Those before the first tab are always on show.
    void tab(const std::string& caption, Condition offered = {});
    int currentTab() const { return tabs_->current(); }
    // The tab on show, or -1 on a form without tabs; and shows one, as its button does.
    int tabOnShow() const { return tabs_ ? currentTab() : -1; }
    void showTab(int tab) { tabs_->select(tab); }

    // Host elements that panels write: a text field, shown if a row claims it; an element that only
    // holds a page or a visibility; a message line; and a note at the foot of the card.
    Element& field(const std::string& path);
    Element& state(const std::string& name);
    // Messages are written afresh by each settling, so one lasts exactly as long as it applies.
    void messageLine(const std::string& name);
    // A message on this line for as long as the condition holds.
    Row& warn(const std::string& line, Condition holds, Phrase text);
    void clearMessages();
    // A message that an input leaves on a message line, which lasts until the next input changes a row;
    // the moves of a drag that left it are a part of that input, and what they leave follows it on the
    // line, as what one input leaves twice on a line does. A replay of the input leaves nothing.
    void leave(const std::string& line, std::string text);
    // One that settling leaves, as an input would, on a change that it made itself. The caller leaves it
    // once, on the settling that made the change.
    void announce(const std::string& line, std::string text);
    // Whether the messages left on this line still hold these words; and puts others in their place.
    bool says(const std::string& line, const std::string& text) const;
    void reword(const std::string& line, const std::string& text, const std::string& now);
    void footnote(const std::string& name);
    // Where the footnotes that are on show begin: a page's own notes stand above it.
    double foot() const;

    // How the inputs become a result, and where the button below it leads.
    void price(std::function<Quote()> pricing);
    void leadsTo(std::string caption, const std::string& label);
    // Both, for a plan: the result is a policy, with its illustration.
    void sell(std::function<Quote()> pricing);

    // For a page whose rows do not stand in the usual card.
    void layOut(const Rect& card, std::function<Slot(int index)> slots);
    // For one that has no room for the result card, and shows the result in its own way.
    void price(std::function<Quote()> pricing, std::function<void(const Quote&)> show);

    void settle() override;
    void keeps(Tape& tape) override;
    void givenBack() override;
    void tellFault(std::string text) override;

    Element& rowLayer() { return *rowLayer_; }
    const Element& card() const { return *card_; }
    const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }
    // The text fields that rows claim, in the order in which they were made.
    const std::vector<Element*>& hostFields() const { return fields_; }

private:
    void keepPlace(Tape& tape, Row*& row) override;
    void append(std::unique_ptr<Row> row);
    void storePremium() const;
    void replay();
    void arrangeRows();
    void arrangeMessages();

    Element* card_;
    Element* rowLayer_;
    Element* fieldLayer_;
    ResultCard* result_ = nullptr;
    TabRow* tabs_ = nullptr;
    std::vector<std::unique_ptr<Row>> rows_;
    std::vector<Element*> fields_;
    std::vector<Element*> messageLines_;
    std::vector<Element*> footnotes_;
    std::function<Slot(int)> slots_;
    std::function<Quote()> pricing_;
    std::function<void(const Quote&)> showQuote_;
    struct Kept {
        std::map<std::string, std::string> left;  // the messages that an input left, by their lines
    } kept_;
    const Row* leftInDrag_ = nullptr;  // the slider whose drag left the messages, while it lasts
    // Within one input and its settling only.
    bool leftByInput_ = false;
    bool settling_ = false;
    // Whether it has settled once, as any page built again has.
    bool opened_ = false;
};

// A row's usual places across the card, at this height on the canvas.
Slot slotAt(double y);
// Those of the row in this place, at the usual spacing; or at another, where many rows and a notice share
// the card.
Slot usualSlot(int index);
std::function<Slot(int)> slotsApart(double pitch);

// The age that the customer had on the last page, or else this one.
double customerAge(double otherwise = 35);

// Conditions that pages often need. The field is read each time the condition is asked, so it must be
// a field that outlives it, and never a value made for the call.
Condition is(FieldRef field, std::string text);
Condition isNot(FieldRef field, std::string text);
Condition ageUpTo(int age);
Condition channelIs(const Channel& channel);

}  // namespace kavozel
