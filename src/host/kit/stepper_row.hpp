#pragma once

#include "host/kit/row.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

class StepperRow : public RowOf<StepperRow> {
public:
    StepperRow(Form& form, Phrase label, const std::vector<Variant<Stepper>>& variants);

    // The largest amount that the plan takes.
    StepperRow& atMost(Quantity most);
    // Its amount each time it comes on offer later, to go on where another row left off.
    StepperRow& resumesAt(Phrase amount);

    double value() const override { return kept_.wish; }
    const Stepper& stepper() const { return stepper_->description(); }
    const StepperPanel& panel() const { return *stepper_; }

    void keeps(Tape& tape) override;

private:
    bool notice() override;
    void wishFor(const Value& amount) override { kept_.wish = amount; }
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;
    void remember() override;
    Value stored() const { return (stepper().mirror ? stepper().mirror : into_).get(); }

    std::optional<Quantity> most_;
    std::vector<Variant<StepperPanel*>> variants_;
    StepperPanel* stepper_;  // the variant in use
    struct Kept {
        double wish = notANumber;
        std::string seenText;
        Value seenStored;
    } kept_;
};

// The largest amount not above `limit` that whole steps from the floor reach; at least the floor.
double onStepGrid(const Stepper& stepper, double limit);

}  // namespace kavozel
