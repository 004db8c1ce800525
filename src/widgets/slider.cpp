/*
 * Turns the place of a thumb on a track into a value and back, and runs the control that is
 * dragged. A press on the thumb starts listening for moves; each move places the thumb, writes the
 * outputs and runs onMove, and the release stops the listening and applies the snaps. The ends of
 * the range are functions called at each use, so the value can change while the thumb stays still.
 */
#include "widgets/slider.hpp"

#include <cmath>

#include "display/tape.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

Range between(Quantity lowest, Quantity highest) { return {std::move(lowest), std::move(highest)}; }

// The right end is worked out at each call, so it follows both the lowest value and the width.
Range spanning(const Quantity& lowest, const Quantity& width) {
    return {lowest, [lowest, width] { return lowest() + width(); }};
}

Range downFrom(Quantity highest, Quantity lowest) { return {std::move(highest), std::move(lowest), true}; }

double Slider::valueAt(double x) const {
    const double first = range.left();
    // With a track of 440 from 10 to 30, x = 110 gives 5 steps and so the value 15. In a range
    // that runs downwards the steps are negative.
    const double steps = x / track * (range.right() - first);
    // A thumb exactly on the border of two values must not fall to the wrong side by a rounding error.
    constexpr double slack = 1e-9;
    double mapped = first;
    switch (mapping) {
        case Mapping::rounded: mapped += nearest(steps + slack); break;
        case Mapping::halfStep: mapped += nearest(2 * steps + slack) / 2; break;
        // 12 steps round up to 15. Exactly 10 steps stay 10, because the slack outweighs a tiny
        // excess in the division.
        case Mapping::fiveStep: mapped += 5 * std::ceil(steps / 5 - slack); break;
    }
    return band ? band(mapped) : mapped;
}

double Slider::positionOf(double wanted) const {
    const double first = range.left();
    const double span = range.right() - first;
    // Without a span there is nothing to divide by, and not-a-number would pass through the clamp,
    // so both put the thumb at the left end.
    if (span == 0 || std::isnan(span + wanted)) return 0;
    return std::clamp((wanted - first) * track / span, 0.0, track);
}

double Slider::snapped(double unsnapped) const {
    // Each snap tests what the one before it left, so their order matters where they touch.
    for (const Snap& snap : snaps) {
        if (unsnapped >= snap.from && unsnapped <= snap.to) unsnapped = snap.value;
    }
    return unsnapped;
}

DragSlider::DragSlider(Slider slider, HostScreen& host) : slider_(std::move(slider)), host_(host) {
    className = slider_.name;
    name = slider_.placedAs.empty() ? instanceName(className) : slider_.placedAs;
    const double track = slider_.track;
    // The control is wider than its track by half a thumb at each end, so the thumb's centre can
    // reach both ends.
    rect = {controlRect.x - overhang, controlRect.y, track + 2 * overhang, targetSize};
    takes = Takes::drag;
    solid = true;

    add({overhang, 19, track, 6}, theme::track).named("mySliderD");
    filled_ = &add({overhang, 19, 0, 6}, theme::filledTrack);
    leftEnd_ = &add({overhang, 37, 60, 16}, theme::small);
    rightEnd_ = &add({overhang + track - 60, 37, 60, 16}, theme::smallRight);
    thumb_ = &add({0, 0, targetSize, targetSize}).named("thumb");
    thumb_->solid = true;
    thumb_->add({8, 8, 28, 28}, theme::thumb);
    if (slider_.artwork) slider_.artwork(*this);

    thumb_->listen(Event::press, "onDown", [this](const Pointer& pointer) { onDown(pointer); });
    listen(Event::release, "onUp", [this](const Pointer& pointer) { onUp(pointer); });
    listen(Event::frame, "loop", [this](const Pointer&) { loop(); });
}

void DragSlider::moveTo(double position) {
    place(position);
    const double value = aValue();
    writeOutputs(value);
    if (slider_.onMove) slider_.onMove(host_, {value, thumb_->x, *this});
}

void DragSlider::showRange() {
    leftEnd_->text = plainText(slider_.valueAt(0));
    rightEnd_->text = plainText(slider_.valueAt(slider_.track));
}

void DragSlider::onDown(const Pointer& pointer) {
    // Remembers where on the thumb the pointer took hold, so that the thumb does not jump to the
    // pointer at the first move. Taken 10 from its left edge, it stays 10 behind the pointer.
    hold(pointer.at.x - (canvasRect().x + overhang) - thumb_->x);
}

void DragSlider::hold(long double offset) {
    thumb_->pressed = true;
    kept_ = {.held = true, .offset = offset};
    listen(Event::move, "onMove", [this](const Pointer& moved) { onMove(moved); });
}

void DragSlider::onMove(const Pointer& pointer) {
    moveTo(static_cast<double>(pointer.at.x - (canvasRect().x + overhang) - kept_.offset));
}

void DragSlider::onUp(const Pointer& pointer) {
    // A drag ends wherever the pointer is released. Without a drag, only a release on this slider
    // counts.
    if (!dragging() && !(pointer.target && pointer.target->within(*this))) return;
    unlisten(Event::move, "onMove");
    kept_ = {};
    double value = aValue();
    for (const Snap& snap : slider_.snaps) {
        if (value >= snap.from && value <= snap.to) {
            value = snap.value;
            place(snap.x);
            // Writes the snap's own value, not the one that its x maps to, and does not run
            // onMove.
            writeOutputs(value);
        }
    }
}

void DragSlider::keeps(Tape& tape) { tape(kept_); }

void DragSlider::givenBack() {
    // Only the flag and the offset are kept, so the move listener has to be added again.
    if (kept_.held) hold(kept_.offset);
}

// Placing the thumb again at each frame keeps it within the track and the filled part in line with
// it, even if its x was set elsewhere.
void DragSlider::loop() { place(thumb_->x); }

void DragSlider::place(double position) {
    thumb_->x = std::clamp(position, 0.0, slider_.track);
    filled_->rect.width = thumb_->x;
}

void DragSlider::writeOutputs(double value) {
    if (!slider_.text.empty()) host_.write(slider_.text, slider_.format(value));
    slider_.value.set(value);
    slider_.thumbX.set(thumb_->x);
}

std::unique_ptr<DragSlider> create(Slider slider, HostScreen& host) {
    return std::make_unique<DragSlider>(std::move(slider), host);
}

}  // namespace kavozel
