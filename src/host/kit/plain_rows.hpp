#pragma once

#include "host/kit/row.hpp"

// The rows that hold no panel.
namespace kavozel {

// A step of settling that takes no room: it sets bounds, or what follows from the rows above.
class RuleRow : public Row {
public:
    RuleRow(Form& form, std::function<void()> rule) : Row(form, {}), rule_(std::move(rule)) {}

private:
    void replay() override { rule_(); }
    Rect arrangeControl(const Slot&) override { return {}; }
    int slotsNeeded() const override { return 0; }

    std::function<void()> rule_;
};

// Shows a host text field, which either the page's phrase or some panel writes. Without a label,
// it is a heading over the rows that follow.
class ReadoutRow : public Row {
public:
    ReadoutRow(Form& form, Phrase label, const std::string& field, Phrase text);

private:
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;

    Element& field_;
    Phrase text_;
};

class ButtonRow : public Row {
public:
    ButtonRow(Form& form, Phrase label, std::string name, Phrase caption, std::function<void()> action);

private:
    Rect arrangeControl(const Slot& slot) override;

    Element& button_;
    Phrase caption_;
};

class TabRow : public Row {
public:
    explicit TabRow(Form& form) : Row(form, {}) {}

    void add(const std::string& caption, Condition offered);
    int count() const { return static_cast<int>(tabs_.size()); }
    int current() const { return kept_.current; }
    void keeps(Tape& tape) override {
        Row::keeps(tape);
        tape(kept_);
    }
    void select(int tab) { kept_.current = tab; }
    bool offered(int tab) const { return !tabs_[tab].when || tabs_[tab].when(); }

private:
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;

    std::vector<Variant<Element*>> tabs_;
    struct Kept {
        int current = 0;
    } kept_;
};

}  // namespace kavozel
