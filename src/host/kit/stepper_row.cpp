/*
 * Keeps an amount that steps by buttons or is typed. Settling runs through kept_.wish: notice
 * takes it from a changed field or record, replay bounds it and writes it out, and remember notes
 * what field and record then hold, so that the next notice sees only later changes. Any new place
 * that replay writes and notice reads has to be noted in remember too, or the row would take its
 * own writing for news.
 */
#include "host/kit/stepper_row.hpp"

#include <cmath>

#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

// 100 crore. Most steppers have no ceiling, and an amount must still fit its field.
constexpr double largestAmount = 1e9;

}  // namespace

StepperRow::StepperRow(Form& form, Phrase label, const std::vector<Variant<Stepper>>& variants)
    : RowOf(form, std::move(label)) {
    for (const auto& [stepper, when] : variants) {
        form.field(stepper.text);
        variants_.push_back({&control_.adopt(create(stepper, form)), when});
    }
    // The list must hold at least one variant, since the first stands in until replay picks the
    // fitting one.
    stepper_ = variants_.front().panel;
    unit_ = [this] { return inWords(kept_.wish); };
}

StepperRow& StepperRow::atMost(Quantity most) {
    most_ = std::move(most);
    return *this;
}

StepperRow& StepperRow::resumesAt(Phrase amount) {
    resumed_ = std::move(amount);
    return *this;
}

void StepperRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
    keepVariant(tape, stepper_, variants_);
}

bool StepperRow::notice() {
    const Element& field = form_.element(stepper().text);
    // The field is asked first, so typed text wins where the record changed as well.
    if (field.text != kept_.seenText && owns(field)) {
        kept_.wish = toNumber(field.text);
    } else if (!kept_.seenStored.sameAs(stored())) {
        kept_.wish = stored();
    } else {
        return false;
    }
    return true;
}

void StepperRow::replay() {
    stepper_ = fitting(variants_);
    const Stepper& rules = stepper();
    if (std::isnan(kept_.wish)) kept_.wish = opening_;
    double most = most_ ? (*most_)() : largestAmount;
    if (rules.ceiling) most = std::fmin(most, (*rules.ceiling)());
    // The floor is applied last and so wins over a lower maximum: a floor of 50,000 with a most of
    // 30,000 gives 50,000. The wish is not put on the step grid here.
    kept_.wish = std::fmax(rules.floor(), smaller(nearest(kept_.wish), most));
    form_.write(rules.text, kept_.wish);
    rules.mirror.set(kept_.wish);
    into_.set(kept_.wish);
}

Rect StepperRow::arrangeControl(const Slot& slot) {
    for (const auto& variant : variants_) variant.panel->visible = variant.panel == stepper_;
    stepper_->rect = slot.control;
    Element& field = form_.element(stepper().text);
    claim(field, StepperPanel::amountRect.moved(slot.control.x, slot.control.y), theme::stepperValue);
    if (live()) field.text = plainText(kept_.wish);
    return slot.aside;
}

void StepperRow::remember() {
    kept_.seenText = form_.element(stepper().text).text;
    kept_.seenStored = stored();
}

// With a floor of 100,000 and a step of 50,000, a limit of 270,000 makes 3.4 steps, cut to 3, and
// gives 250,000. A limit of 60,000 makes -1 steps, raised to 0, and gives the floor. The step
// divides, so it must not be zero.
double onStepGrid(const Stepper& stepper, double limit) {
    const double steps = std::floor((limit - stepper.floor()) / stepper.step());
    return stepper.floor() + std::max(0.0, steps) * stepper.step();
}

}  // namespace kavozel
