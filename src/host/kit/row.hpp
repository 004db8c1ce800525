#pragma once

#include <optional>

#include "display/tape.hpp"
#include "host/kit/page.hpp"
#include "widgets/choice.hpp"

namespace kavozel {

class Form;

// The places of a row's three parts on the canvas.
struct Slot {
    Rect label;
    Rect control;
    Rect aside;
    bool showsRange = true;  // below a slider's track
};

// One of the panels that can serve a row. The first whose condition holds is the one in use.
template <class Panel>
struct Variant {
    Panel panel;
    Condition when;
};

// One line of a form. Settling (see Form) takes it through notice, replay, arrange and remember.
class Row {
public:
    Row(Form& form, Phrase label);
    virtual ~Row() = default;

    // It is offered only while this holds; several conditions must all hold.
    Row& when(Condition offered);
    // While the condition holds the row keeps its place, under a cover of that name if one is given.
    Row& coveredBy(const std::string& name, Condition covered);
    // A host element that is visible while the row is offered.
    Row& inPanel(const std::string& name);
    // Words beside the control: a unit such as "years", or a host text field that its panel writes.
    Row& unit(Phrase words);
    Row& aside(const std::string& field);
    // A small button beside the label: one that explains the row, or one that does something.
    Row& tip(Popup& popup);
    Row& button(const std::string& name, Phrase caption, std::function<void()> action);

    // The settled value; for a slider that awaits its snap, as it will snap.
    virtual double value() const { return notANumber; }
    // Offered and not covered: it plays a part in the result.
    bool live() const { return live_; }
    bool displayed() const { return group_.visible; }
    // Its elements, which keep the places that they were last given while the row is not on show.
    Element& group() const { return group_; }
    // What the row keeps of its own beside its elements that input can change, such as the value that
    // it tries for: its aggregate of kept members, and the places of its pointers into its own lists. A
    // kind that keeps more puts that on the tape after its base's.
    virtual void keeps(Tape& tape);
    // Takes up what it keeps once that has been given back, such as what its pointers are looked up by.
    virtual void givenBack() {}
    std::string label() const { return label_().text(); }

protected:
    friend class Form;

    // Only the input rows, through RowOf, have a value to open with or to store.
    Row& opens(Value opening);
    Row& into(FieldRef field);

    // Takes up whatever the last event changed, and returns whether it changed anything.
    virtual bool notice() { return false; }
    // Makes this the value that the next replay tries for.
    virtual void wishFor(const Value&) {}
    // Applies the row's value again, through its own panel, as near as the rows above allow.
    virtual void replay() {}
    // Writes the message of a refusal that still applies.
    virtual void remark() {}
    // Returns the room that is left beside the control.
    virtual Rect arrangeControl(const Slot& slot) = 0;
    virtual void remember() {}
    virtual int slotsNeeded() const { return 1; }
    // Whether its control is being dragged.
    virtual bool held() const { return false; }
    // What stands beside the control, after arrangeControl.
    virtual std::string unitWords() const { return unit_().text(); }

    // Whether a change of this text field is meant for this row, and not for another that shows it.
    bool owns(const Element& field) const { return displayed() || !field.visible; }
    // Shows a host text field as part of this row.
    void claim(Element& field, const Rect& rect, const Style& style) const;

    // Which of the variants is in use, by its place, which stays the same when the page is built again.
    template <class Panel>
    static void keepVariant(Tape& tape, Panel*& inUse, const std::vector<Variant<Panel*>>& variants) {
        tape.place(inUse, variants, [](const Variant<Panel*>& variant) { return variant.panel; });
    }
    template <class Panel>
    static Panel* fitting(const std::vector<Variant<Panel*>>& variants) {
        for (const auto& variant : variants) {
            if (!variant.when || variant.when()) return variant.panel;
        }
        return variants.back().panel;
    }

    Form& form_;
    Element& group_;
    Element& control_;
    Value opening_ = notANumber;
    Phrase unit_;
    FieldRef into_;
    // Its value each time it comes on offer later, for the kinds that can take a wish.
    Phrase resumed_;

private:
    void decide();
    void arrange(const Slot& slot);
    Element& addSmallButton(std::string name, double width, const Style& style);

    Phrase label_;
    Element& labelText_;
    Element& unitText_;
    std::vector<Condition> conditions_;
    Condition covered_;
    Element* cover_ = nullptr;
    Element* panel_ = nullptr;
    Element* aside_ = nullptr;
    Element* smallButton_ = nullptr;
    Phrase smallCaption_;
    int tab_ = -1;
    // Worked out afresh at every settling, before they are read.
    bool offered_ = false;
    bool live_ = false;
    struct Kept {
        bool resting = false;  // the last settling left it out
    } kept_;
};

// A row of one kind, whose common setters return that kind, so that a chain keeps to the setters
// that apply to it.
template <class Kind>
class RowOf : public Row {
public:
    using Row::Row;

    // Its value when the page opens; for a choice, an option's shown text, stored value or button.
    Kind& opens(Value opening) { return self(Row::opens(std::move(opening))); }
    Kind& when(Condition offered) { return self(Row::when(std::move(offered))); }
    Kind& coveredBy(const std::string& name, Condition covered) {
        return self(Row::coveredBy(name, std::move(covered)));
    }
    Kind& inPanel(const std::string& name) { return self(Row::inPanel(name)); }
    Kind& unit(Phrase words) { return self(Row::unit(std::move(words))); }
    Kind& aside(const std::string& field) { return self(Row::aside(field)); }
    Kind& tip(Popup& popup) { return self(Row::tip(popup)); }
    Kind& button(const std::string& name, Phrase caption, std::function<void()> action) {
        return self(Row::button(name, std::move(caption), std::move(action)));
    }
    // Also stores its value here, for a panel that keeps it only in a text field.
    Kind& into(FieldRef field) { return self(Row::into(field)); }

private:
    Kind& self(Row&) { return static_cast<Kind&>(*this); }
};

}  // namespace kavozel
