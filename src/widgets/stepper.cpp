/*
 * Runs a pair of buttons that raise and lower a number in a host text field. Both variants
 * subtract once per click; one also adds per click, the other on every frame while its button is
 * held. Each step reads the field, writes it if the limits allow, copies it to the mirror and then
 * runs the caller's action.
 */
#include "widgets/stepper.hpp"

#include <cmath>

#include "display/tape.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

Stepper afterEachStep(Operation operation, Stepper stepper) {
    stepper.afterAdd = stepper.afterSubtract = calls(operation);
    return stepper;
}

Stepper afterAddAndBeforeSubtract(Operation operation, Stepper stepper) {
    stepper.afterAdd = stepper.beforeSubtract = calls(operation);
    return stepper;
}

StepperPanel::StepperPanel(Stepper stepper, HostScreen& host) : stepper_(std::move(stepper)), host_(host) {
    className = stepper_.name;
    name = stepper_.placedAs.empty() ? instanceName(className) : stepper_.placedAs;
    rect = controlRect;
    constexpr double buttonWidth = 56;
    addIconButton(*this, "Subtract_MC", {0, 0, buttonWidth, targetSize}, Icon::minus)
        .onClick(stepper_.subtractHandler, [this] { subtractStep(); });
    add(amountRect, theme::well);
    // Gets no handler here, because the derived classes differ in which event makes it add.
    addIconButton(*this, "Add_MC", {rect.width - buttonWidth, 0, buttonWidth, targetSize}, Icon::plus);
}

void StepperPanel::addStep() {
    const double amount = host_.number(stepper_.text);
    // At the ceiling nothing is written, but the mirror and afterAdd still follow. Without a
    // ceiling every call adds.
    if (!stepper_.ceiling || amount < (*stepper_.ceiling)())
        host_.write(stepper_.text, amount + stepper_.step());
    stepper_.mirror.set(host_.number(stepper_.text));
    if (stepper_.afterAdd) stepper_.afterAdd(host_);
}

void StepperPanel::subtractStep() {
    // Comes before the floor and the amount are read, so that whatever it changes in them counts
    // for this step.
    if (stepper_.beforeSubtract) stepper_.beforeSubtract(host_);
    const double floor = stepper_.floor();
    const double amount = host_.number(stepper_.text);
    // With a floor of 100 and a step of 30, 120 goes to 100 and not to 90. An amount that is
    // not-a-number also becomes the floor, since fmax passes over it.
    if (!std::isnan(floor) && amount != floor)
        host_.write(stepper_.text, std::fmax(amount - stepper_.step(), floor));
    // Reads the field again, as the write may have been skipped.
    stepper_.mirror.set(host_.number(stepper_.text));
    if (stepper_.afterSubtract) stepper_.afterSubtract(host_);
}

ClickStepper::ClickStepper(Stepper stepper, HostScreen& host) : StepperPanel(std::move(stepper), host) {
    child("Add_MC").onClick(description().addHandler, [this] { addStep(); });
}

HoldStepper::HoldStepper(Stepper stepper, HostScreen& host) : StepperPanel(std::move(stepper), host) {
    Element& button = child("Add_MC");
    button.takes = Takes::click;
    button.solid = true;
    button.listen(Event::press, "mouseDown", [this](const Pointer&) { mouseDown(); });
}

void HoldStepper::mouseDown() {
    kept_.held = true;
    // The press itself adds nothing; the first step comes with the next frame event.
    listen(Event::frame, "tick", [this](const Pointer&) { addStep(); });
    listen(Event::release, "mouseUp", [this](const Pointer&) { mouseUp(); });
}

void HoldStepper::keeps(Tape& tape) { tape(kept_); }

void HoldStepper::givenBack() {
    // The tape brings back only the flag, so this adds the frame and release listeners again.
    if (kept_.held) mouseDown();
}

void HoldStepper::mouseUp() {
    kept_.held = false;
    unlisten(Event::frame, "tick");
    unlisten(Event::release, "mouseUp");
}

std::unique_ptr<StepperPanel> create(Stepper stepper, HostScreen& host) {
    // The constructors are protected in the base, so callers get one of the two variants through
    // here.
    if (stepper.holds) return std::make_unique<HoldStepper>(std::move(stepper), host);
    return std::make_unique<ClickStepper>(std::move(stepper), host);
}

}  // namespace kavozel
