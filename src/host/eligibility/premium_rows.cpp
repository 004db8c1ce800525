/*
 * Keeps the base premium and the saved total of the rider premiums in step with MyGlobals. In both
 * rows notice() takes over a figure that was changed from outside the row and answers whether it
 * did, by comparing with the one in kept_; replay() then writes the row's figure to the record.
 */
#include "host/eligibility/premium_rows.hpp"

#include <utility>

#include "eligibility/rider_premiums.hpp"
#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

void PremiumRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
}

void RiderPremiumRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
}

namespace {

// The phrase refers to the row and asks it anew each time, so it must not outlive the row. Zero,
// negatives and not-a-number give no words.
Phrase amountInWords(const Row& row) {
    return [&row] { return row.value() > 0 ? inWords(row.value()) : ""; };
}

}  // namespace

PremiumRow::PremiumRow(Form& form, Phrase label)
    : RowOf(form, std::move(label)), entry_(addPremiumEntry(control_, "Premium_txt", {})) {
    unit_ = amountInWords(*this);
}

bool PremiumRow::notice() {
    // Needs an earlier replay(), which fills `stored`.
    if (kept_.stored->sameAs(MyGlobals.Premium)) return false;
    entry_.text = plainText(nearest(MyGlobals.Premium));
    return true;
}

void PremiumRow::replay() {
    if (!kept_.stored) entry_.text = opening_.text();
    // Negated rather than written as < 0, so that not-a-number, which fails every comparison, is
    // cleared too.
    if (!(value() >= 0)) entry_.text.clear();
    kept_.stored = MyGlobals.Premium = value();
}

Rect PremiumRow::arrangeControl(const Slot& slot) {
    entry_.rect = slot.control;
    return slot.aside;
}

RiderPremiumRow::RiderPremiumRow(Form& form)
    : Row(form, "Rider premiums"),
      entry_(form.place(TotalRiderPrem_MC_1336(), {})),
      button_(addButton(control_, "RiderPremiums_BTN", {}, "Edit")),
      well_(control_.add({}, theme::well)),
      total_(form.field("TotalRiderPrem_txt")) {
    button_.onClick("Click", [this] { entry_.open(); });
    unit_ = amountInWords(*this);
}

void RiderPremiumRow::clear() {
    const std::vector<RiderPremium> riders = riderPremiums();
    for (const RiderPremium& rider : riders) rider.stored.set(0);
    // Comes before the blanking below, which has to reach the fields of the new panel.
    entry_.recreate();
    // A nought would have to be deleted before typing.
    for (const RiderPremium& rider : riders) entry_.panel()->child(rider.field).text.clear();
    total_.text = plainText(kept_.saved = 0);
}

// Only a Save that passes, or the choice of a single premium, writes this text.
bool RiderPremiumRow::notice() {
    const Value before = std::exchange(kept_.saved, toNumber(total_.text));
    return !before.sameAs(kept_.saved);
}

// Replaying a single premium has cleared the total again, and closing the entry leaves unsaved figures in it.
void RiderPremiumRow::replay() {
    total_.text = plainText(kept_.saved);
    // With 500 saved and 800 typed, the record reads 800 while the entry is open and 500 once it
    // is closed.
    MyGlobals.TotalRiderPrem =
        entry_.isOpen() ? toNumber(entry_.panel()->child("TotalRP_txt").text) : kept_.saved;
}

Rect RiderPremiumRow::arrangeControl(const Slot& slot) {
    constexpr double buttonWidth = 120;
    const Rect& place = slot.control;
    button_.rect = {place.x, place.y, buttonWidth, place.height};
    // Of a width of 400 the button takes 120, the gap 8 and the well 272.
    well_.rect = {place.x + buttonWidth + 8, place.y, place.width - buttonWidth - 8, place.height};
    claim(total_, well_.rect, theme::enteredTotal);
    return slot.aside;
}

}  // namespace kavozel
