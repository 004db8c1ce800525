#pragma once

#include <optional>

#include "record/host_screen.hpp"
#include "record/live.hpp"

namespace kavozel {

// The amount lives in a host text field, which every step reads and writes back.
struct Stepper {
    std::string name;
    std::string placedAs;  // for a stepper of the host's own, which has no class
    bool holds = false;    // adds once a frame while the add button is held
    std::string text;
    Quantity step;
    Quantity floor;  // while it is not-a-number, a subtract does nothing
    std::optional<Quantity> ceiling;
    FieldRef mirror;
    Action afterAdd;
    Action beforeSubtract;
    Action afterSubtract;
    std::string addHandler = "AddIncClick";
    std::string subtractHandler = "subtractHouseExpClick";
};

// The two places in which a stepper calls a host operation.
Stepper afterEachStep(Operation operation, Stepper stepper);
Stepper afterAddAndBeforeSubtract(Operation operation, Stepper stepper);

class StepperPanel : public Element {
public:
    // Where the host's text field shows, between the two buttons.
    static constexpr Rect amountRect{64, 0, 312, targetSize};

    const Stepper& description() const { return stepper_; }

protected:
    StepperPanel(Stepper stepper, HostScreen& host);
    void addStep();

private:
    void subtractStep();

    Stepper stepper_;
    HostScreen& host_;
};

class ClickStepper : public StepperPanel {
public:
    ClickStepper(Stepper stepper, HostScreen& host);
};

class HoldStepper : public StepperPanel {
public:
    HoldStepper(Stepper stepper, HostScreen& host);

    // Whether it is held, so that a page built again holds it too.
    void keeps(Tape& tape) override;
    void givenBack() override;

private:
    void mouseDown();
    void mouseUp();

    struct Kept {
        bool held = false;
    } kept_;
};

std::unique_ptr<StepperPanel> create(Stepper stepper, HostScreen& host);

}  // namespace kavozel
