#include "host/kit/slider_row.hpp"

#include <cmath>

#include "display/digest.hpp"
#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// "PT 25 years" gives "25" and "years"; a text without a number is all figure.
std::pair<std::string, std::string> figureAndWords(const std::string& text) {
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) return {text, ""};
    const std::size_t end = std::min(text.find_first_not_of("0123456789,.+", start), text.size());
    const std::size_t words = text.find_first_not_of(' ', end);
    return {text.substr(start, end - start), words == std::string::npos ? "" : text.substr(words)};
}

}  // namespace

SliderRow::SliderRow(Form& form, Phrase label, const std::vector<Variant<Slider>>& variants)
    : RowOf(form, std::move(label)), figure_(group_.add()) {
    for (const auto& [slider, when] : variants) {
        if (!slider.text.empty()) form.field(slider.text);
        variants_.push_back({&control_.adopt(create(slider, form)), when});
    }
    slider_ = variants_.front().panel;
    unit_ = [this] { return yearsAfter(kept_.wish); };
}

SliderRow& SliderRow::reads(Quantity value) {
    reads_ = std::move(value);
    return *this;
}

double SliderRow::stored() const {
    const Slider& slider = slider_->description();
    if (reads_) return (*reads_)();
    return slider.value ? static_cast<double>(slider.value.get()) : form_.number(slider.text);
}

void SliderRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
    keepVariant(tape, slider_, variants_);
}

bool SliderRow::notice() {
    // Taken now, because replaying the rows above may send the thumb to its left end.
    thumb_ = slider_->thumbX();
    if (kept_.seen.sameAs(stored())) return false;
    kept_.wish = stored();
    return true;
}

void SliderRow::replay() {
    slider_ = fitting(variants_);
    const Slider& slider = slider_->description();
    if (std::isnan(kept_.wish)) kept_.wish = opening_;
    if (!slider_->dragging()) {
        kept_.wish = slider.snapped(slider.valueAt(slider.positionOf(kept_.wish)));
        if (slider.valueAt(thumb_) != kept_.wish) thumb_ = slider.positionOf(kept_.wish);
    }
    kept_.wish = slider.valueAt(thumb_);
    // A range of one value leaves nothing to choose.
    slider_->enabled = slider.valueAt(0) != slider.valueAt(slider.track);
    slider_->moveTo(slider_->enabled ? thumb_ : 0);
    into_.set(value());
}

// A track too long for its slot goes on a line of its own, below the label.
int SliderRow::slotsNeeded() const { return slider_->description().track > controlRect.width ? 2 : 1; }

Rect SliderRow::arrangeControl(const Slot& slot) {
    const Slider& slider = slider_->description();
    figure_.visible = false;
    words_.clear();
    // A range of one value leaves nothing to slide, so the value stands alone, as the plan fixes it.
    const bool fixed = !slider_->enabled && !slider.text.empty();
    for (const auto& variant : variants_) variant.panel->visible = variant.panel == slider_ && !fixed;
    if (fixed) {
        Element& field = form_.element(slider.text);
        if (live()) field.text = slider.format(kept_.wish);
        Rect figure = slot.control;
        if (field.text.size() <= 2) figure.width = 26;
        claim(field, figure, theme::readout);
        return {figure.right(), figure.y + 1, slot.aside.width, figure.height};
    }
    if (slot.showsRange && live()) slider_->showRange();
    const bool ownLine = slotsNeeded() > 1;
    slider_->rect.x = ownLine ? slot.label.x : slot.control.x - DragSlider::overhang;
    slider_->rect.y = slot.control.y + (ownLine ? 52 : 0);

    if (slider.text.empty()) return slot.aside;
    Element& field = form_.element(slider.text);
    if (live()) field.text = slider.format(kept_.wish);
    // A value that its panel writes with words, such as "PT 25 years", shows as every other value does:
    // its number as the figure, and the words after it as the unit. The field keeps the whole text.
    Element* shown = &field;
    if (unit_().text().empty()) {
        const auto [number, words] = figureAndWords(field.text);
        if (!words.empty()) {
            figure_.text = number;
            words_ = words;
            shown = &figure_;
        }
    }
    // Alone, the figure ends where the card's padding begins.
    constexpr double figureWidth = 50;
    constexpr double padding = 16;
    Rect figure = slot.aside;
    figure.width = unitWords().empty() ? slot.aside.width - padding : figureWidth;
    claim(*shown, figure, theme::sliderValue);
    // A percent sign stands against its figure, as in "100%"; a word stands apart.
    const double gap = unit_().text() == percentSign ? 1 : 6;
    return {figure.right() + gap, figure.y + 3, slot.aside.width - figure.width - gap, figure.height};
}

std::string SliderRow::unitWords() const { return words_.empty() ? Row::unitWords() : words_; }

}  // namespace kavozel
