#pragma once

#include "host/kit/row.hpp"

namespace kavozel {

// The base premium, typed to the rupee.
class PremiumRow : public RowOf<PremiumRow> {
public:
    PremiumRow(Form& form, Phrase label);

    double value() const override { return toNumber(entry_.text); }
    void keeps(Tape& tape) override;

private:
    bool notice() override;
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;

    Element& entry_;
    struct Kept {
        std::optional<Value> stored;
    } kept_;
};

// The total of the rider premiums as last saved, and the way to their entry.
class RiderPremiumRow : public Row {
public:
    explicit RiderPremiumRow(Form& form);

    double value() const override { return kept_.saved; }
    void keeps(Tape& tape) override;
    // Starts again with no riders and an empty entry.
    void clear();

private:
    bool notice() override;
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;

    Popup& entry_;
    Element& button_;
    Element& well_;
    Element& total_;
    struct Kept {
        double saved = 0;
    } kept_;
};

}  // namespace kavozel
