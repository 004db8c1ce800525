/*
 * Builds one set of rows for sizing whichever rider MyGlobals.Rider_Name names, on a tab for its
 * own cover and another for its partner cover. Choosing a rider runs load, which copies the stored
 * amounts out to the text fields and globals; sizeOwnCover and sizePartnerCover copy them back and
 * price the rider again. The limits and conditions call edited() when they run, so the same rows
 * follow the choice. The name has to be set before the rows are built, because their opening
 * values come from the edited rider.
 */
#include "host/riders/rider_rows.hpp"

#include <cmath>

#include "host/kit/wording.hpp"
#include "host/riders/rider_inputs.hpp"
#include "host/riders/rider_pricing.hpp"
#include "riders/rider_inputs.hpp"

namespace kavozel {
namespace {

// The second of the tabs, after the rider's own cover.
constexpr int partnerCoverTab = 1;

// Whether the rider in the rows may be sold at the customer's age.
bool sold() { return admits(edited()); }

// A part that has never been taken starts at the longest term.
double termToShow(const RiderPart& part) { return std::fmin(part.policyTerm.get(), MyGlobals.Rider_PTMax); }

// Reads the rider through edited(), so the chosen name has to be in Rider_Name before this action
// runs.
void load(HostScreen& host) {
    const RiderKind& kind = edited();
    const RiderAmounts& amounts = kind.amounts;
    host.write("LSAmt_txt", amounts.lumpSum.get());
    // A stored term beyond the longest one now allowed is shown as that limit: with 20 stored and
    // a Rider_PTMax of 15, the row shows 15.
    MyGlobals.Rider_PT = termToShow(kind.own);
    if (kind.paysIncome()) {
        host.write("IncAmt_txt", amounts.income.get());
        MyGlobals.Rider_IncTerm = amounts.incomeTerm.get();
    }
    // The partner globals keep their values here, as the partner tab is not offered for such a
    // rider.
    if (!kind.coversPartners()) return;
    host.write("PC_IncAmt_txt", amounts.partnerIncome.get());
    MyGlobals.P1_Age = amounts.firstPartnerAge.get();
    MyGlobals.P2_Age = amounts.secondPartnerAge.get();
    MyGlobals.Rider_PC_PT = termToShow(kind.partners);
}

void sizeOwnCover(Form& form, const Sale& base) {
    const RiderKind& kind = edited();
    kind.amounts.lumpSum.set(form.number("LSAmt_txt"));
    kind.amounts.income.set(form.number("IncAmt_txt"));
    kind.amounts.incomeTerm.set(MyGlobals.Rider_IncTerm);
    // A part that is not taken keeps its stored term, so the row's value is not saved for it.
    if (kind.own.taken()) kind.own.policyTerm.set(MyGlobals.Rider_PT);
    priceOwnCover(kind, base);
}

void sizePartnerCover(Form& form, const Sale& base) {
    const RiderKind& kind = edited();
    kind.amounts.partnerIncome.set(form.number("PC_IncAmt_txt"));
    kind.amounts.firstPartnerAge.set(MyGlobals.P1_Age);
    kind.amounts.secondPartnerAge.set(MyGlobals.P2_Age);
    // The income just entered decides here; at zero the stored term stays as it was.
    if (kind.amounts.partnerIncome.get() > 0) kind.partners.policyTerm.set(MyGlobals.Rider_PC_PT);
    pricePartnerCover(kind, base);
}

void addRiderChoice(Form& form) {
    // The stored value is the rider's name, the key by which edited() finds it.
    Choice choice = choiceOf("RiderName_txt", MyGlobals.Rider_Name, {});
    for (const RiderKind& kind : riderKinds())
        choice.options.push_back({.button = buttonName(kind.name),
                                  .handler = "Click",
                                  .shown = titleOf(kind),
                                  .stored = kind.name,
                                  .action = load});
    // The accidental disability rider's full name is too long for the usual box.
    form.choice("Rider", choice).wide();
}

// The stepper of each rider that has one, for while it is in the rows. The row is not offered for a rider
// without one.
std::vector<Variant<Stepper>> steppersFor(Stepper (*RiderInputs::*stepper)()) {
    std::vector<Variant<Stepper>> variants;
    for (const RiderKind& kind : riderKinds()) {
        // The member of RiderInputs is itself a pointer to a function, null for a rider without
        // this stepper. The stepper is built now, while its condition is asked later.
        if (inputsOf(kind.code).*stepper)
            variants.push_back({(inputsOf(kind.code).*stepper)(), editing(kind.code)});
    }
    return variants;
}

void addOwnCover(Form& form, const Sale& base) {
    // Copies base but keeps the form by reference, because the handlers run after this function
    // has returned. The form has to outlive them.
    const auto size = [&form, base] { sizeOwnCover(form, base); };
    for (const RiderKind& kind : riderKinds()) form.on(inputsOf(kind.code).sized, size);

    const RiderAmounts& first = edited().amounts;
    const Condition hasIncome = [] { return sold() && edited().paysIncome(); };
    // Asks hasIncome first, because load leaves IncAmt_txt alone for a rider without an income,
    // and the field can still hold another rider's amount.
    const Condition paysIncome = [&form, hasIncome] { return hasIncome() && form.number("IncAmt_txt") > 0; };
    form.tab("Cover");
    // Silent at an age that no rider admits; it speaks only where another rider could be chosen.
    form.warn(
        "errorMsg_txt", [] { return ridersAllowed() && !sold(); },
        [] {
            const RiderLimits& ages = edited().limits;
            return titleOf(edited()) + " is for entry ages " + fromTo(ages.youngest, ages.oldest) + ".";
        });
    form.stepper("Lump sum", steppersFor(&RiderInputs::lumpSum))
        .opens(first.lumpSum.get())
        .atMost([base] { return largestLumpSum(edited().code, base); })
        .when(sold);
    form.stepper("Yearly income", steppersFor(&RiderInputs::income))
        .opens(first.income.get())
        .atMost([base] { return largestIncome(edited().code, base); })
        .when(hasIncome);
    form.slider("Income term", Rider_IncTerm_mc_252())
        .opens(first.incomeTerm.get())
        .unit("")
        .when(paysIncome);
    form.warn(
        "errorMsg_txt", [paysIncome] { return paysIncome() && MyGlobals.Rider_IncTerm == 0; },
        "With an income term of 0 years, no income is paid.");
    // Sized before its term too, because only a rider that is taken has one.
    form.rule(size);
    form.slider("Rider term", Rider_PT_mc_255()).opens(termToShow(edited().own)).unit("").when([] {
        return edited().own.taken();
    });
    // Sized again so that the term chosen in the row above is stored and priced.
    form.rule(size);
}

void addPartnerCover(Form& form, const Sale& base) {
    const auto size = [&form, base] { sizePartnerCover(form, base); };
    for (const RiderKind& kind : riderKinds()) {
        if (kind.coversPartners()) form.on(inputsOf(kind.code).partnersSized, size);
    }

    const RiderAmounts& first = edited().amounts;
    const Condition taken = [&form] { return form.number("PC_IncAmt_txt") > 0; };
    form.tab("Partner cover", [] { return sold() && edited().coversPartners(); });
    form.stepper("Partners' yearly income", steppersFor(&RiderInputs::partnerIncome))
        .opens(first.partnerIncome.get())
        .atMost([base] { return largestIncome(edited().code, base); });
    form.slider("First partner's age", Rider_Partner1Age_mc_253())
        .opens(first.firstPartnerAge.get())
        .when(taken);
    form.slider("Second partner's age", Rider_Partner2Age_mc_254())
        .opens(first.secondPartnerAge.get())
        .when(taken);
    // The longest partner term depends on both ages, so this stands after their rows and before
    // the row of the term.
    form.rule(
        [base] { MyGlobals.Rider_PC_PTMax = longestPartnerTerm(base, MyGlobals.P1_Age, MyGlobals.P2_Age); });
    form.slider("Partner cover term", Rider_PT_PC_mc_256())
        .opens(termToShow(edited().partners))
        .unit("")
        .when(taken);
    // Comes last, so that the partner cover is priced with the ages and the term from the rows
    // above.
    form.rule(size);
}

}  // namespace

const RiderKind& edited() {
    // A name that matches no rider gives the first one, so callers need no check. The list of
    // riders must not be empty.
    const auto found = std::ranges::find(riderKinds(), MyGlobals.Rider_Name.text(), &RiderKind::name);
    return found == riderKinds().end() ? riderKinds().front() : *found;
}

Condition editing(RiderCode code) {
    // Compares when called, not when made, so the condition keeps up with a later choice of rider.
    return [code] { return edited().code == code; };
}

// Compares positions, which holds as long as the "Cover" tab is added before the partner tab, as
// addRiderRows does.
bool sizingPartners(const Form& form) { return form.currentTab() == partnerCoverTab; }

void addRiderRows(Form& form, const Sale& base) {
    MyGlobals.Rider_Name = riderKinds().front().name;
    // Only the shortest terms are set here. The longest, Rider_PTMax, is read while the rows are
    // built, so it must already be set; ridersOn does that.
    MyGlobals.Rider_PTMin = MyGlobals.Rider_PC_PTMin = shortestRiderTerm(base);
    addRiderChoice(form);
    addOwnCover(form, base);
    addPartnerCover(form, base);
}

}  // namespace kavozel
