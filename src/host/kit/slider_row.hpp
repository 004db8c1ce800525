#pragma once

#include "host/kit/row.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

class SliderRow : public RowOf<SliderRow> {
public:
    SliderRow(Form& form, Phrase label, const std::vector<Variant<Slider>>& variants);

    // The value in the slider's own units, where the record holds it in another form.
    SliderRow& reads(Quantity value);

    double value() const override { return slider_->description().snapped(kept_.wish); }
    const DragSlider& slider() const { return *slider_; }
    // What the record holds for it, in the slider's units.
    double stored() const;

private:
    bool notice() override;
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;
    void remember() override { kept_.seen = stored(); }
    bool held() const override { return slider_->dragging(); }
    void keeps(Tape& tape) override;
    int slotsNeeded() const override;
    std::string unitWords() const override;

    std::optional<Quantity> reads_;
    std::vector<Variant<DragSlider*>> variants_;
    DragSlider* slider_;  // the variant in use
    struct Kept {
        double wish = notANumber;
        Value seen;
    } kept_;
    Element& figure_;  // the number of a value written with words
    // Within one settling: where the thumb stood before the rows above replayed, and the words after the
    // figure.
    double thumb_ = 0;
    std::string words_;
};

}  // namespace kavozel
