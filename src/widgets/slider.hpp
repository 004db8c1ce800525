#pragma once

#include "record/host_screen.hpp"
#include "record/live.hpp"

namespace kavozel {

// The values at the two ends of a track.
struct Range {
    Quantity left;
    Quantity right;
    bool reversed = false;
};

Range between(Quantity lowest, Quantity highest);
Range spanning(const Quantity& lowest, const Quantity& width);
Range downFrom(Quantity highest, Quantity lowest);

enum class Mapping {
    rounded,   // whole numbers, halves up
    fiveStep,  // every band of 5 that the thumb has entered counts
    halfStep,
};

// One move of a drag.
struct Drag {
    double value;
    double x;
    Element& slider;
};

// On release, a value from `from` to `to` becomes `value` and the thumb goes to `x`.
struct Snap {
    double from;
    double to;
    double value;
    double x;
};

// A move writes text, value and thumbX, each if given, and then runs onMove.
struct Slider {
    std::string name;
    std::string placedAs;  // where other panels know it by another name than its instance name
    double track = 440;
    Range range;
    Mapping mapping = Mapping::rounded;
    std::function<double(double)> band;  // replaces the mapped value
    std::string text;
    std::function<std::string(double)> format = plainText;
    FieldRef value;
    FieldRef thumbX;
    std::function<void(HostScreen&, Drag)> onMove;
    std::vector<Snap> snaps;
    std::function<void(Element&)> artwork;  // adds text fields of its own

    double valueAt(double x) const;
    double positionOf(double wanted) const;
    double snapped(double unsnapped) const;
};

class DragSlider : public Element {
public:
    // The artwork reaches this far beyond each end of the track.
    static constexpr double overhang = targetSize / 2;

    DragSlider(Slider slider, HostScreen& host);

    const Slider& description() const { return slider_; }
    double aValue() const { return slider_.valueAt(thumb_->x); }
    double thumbX() const { return thumb_->x; }
    bool dragging() const { return kept_.held; }

    // Puts the thumb there and writes what a move writes.
    void moveTo(double position);
    // Labels the ends of the track.
    void showRange();

private:
    void onDown(const Pointer& pointer);
    void onMove(const Pointer& pointer);
    void onUp(const Pointer& pointer);
    // Takes hold of the thumb so far from its left edge.
    void hold(long double offset);
    void loop();
    void place(double position);
    void writeOutputs(double value);
    void keeps(Tape& tape) override;
    void givenBack() override;

    Slider slider_;
    HostScreen& host_;
    Element* filled_;
    Element* leftEnd_;
    Element* rightEnd_;
    Element* thumb_;
    struct Kept {
        bool held = false;
        long double offset = 0;  // where the pointer took hold of the thumb, while it drags
    } kept_;
};

std::unique_ptr<DragSlider> create(Slider slider, HostScreen& host);

}  // namespace kavozel
