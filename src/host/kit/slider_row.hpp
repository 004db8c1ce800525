#pragma once

#include "host/kit/row.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

class SliderRow : public Row {
public:
    SliderRow(Form& form, Phrase label, const std::vector<Variant<Slider>>& variants);

    double value() const override { return slider_->description().snapped(wish_); }
    const DragSlider& slider() const { return *slider_; }
    // What the record holds for it, in the slider's units.
    double stored() const;

private:
    void notice() override;
    void replay() override;
    Rect arrangeControl(const Slot& slot) override;
    void remember() override { seen_ = stored(); }
    int slotsNeeded() const override;

    std::vector<Variant<DragSlider*>> variants_;
    DragSlider* slider_;
    double wish_ = notANumber;
    double thumb_ = 0;
    Value seen_;
};

}  // namespace kavozel
