/*
 * Adds the choice of a single rider to a savings plan's form and prices the rider that is picked.
 * addPickedRider lays out the rows, which write the pick, the proposer's age and the rider's sum
 * into the shared record MyGlobals. pickedRiderOn reads the same fields back and turns them into
 * flows and card lines on top of the base policy, so the form's rows have to settle first.
 */
#include "host/kit/picked_rider.hpp"

#include "host/kit/wording.hpp"
#include "widgets/accidental_rider_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"
#include "widgets/term_rider_rules.hpp"

namespace kavozel {
namespace {

constexpr int lastAccidentAge = addl::lastAgeOnSavingsPlans;
constexpr int openingProposerAge = 35;
constexpr double openingSum = 500000;

bool accidentTaken() { return MyGlobals.RiderWhich == accidentalRider; }
bool waiverTaken() { return MyGlobals.RiderWhich == waiverRider; }

Slider hostProposerSlider(const Quantity& payingTerm, int waiverEndsBy) {
    // The upper end is worked out from the paying term whenever it is asked for, so it moves when
    // that term does.
    Slider slider = proposerAgeSlider("", between(youngestProposer, [payingTerm, waiverEndsBy] {
                                          return oldestProposer(payingTerm(), waiverEndsBy);
                                      }));
    slider.placedAs = "SliderProposerAge_mc";
    return slider;
}

// The usual options, and the term rider in its two forms where the life cover leaves room for it.
Choice pickWithTermRider(const Stepper& sum, const Quantity& lifeCover) {
    const RiderPickPopup pick{.addlTitle = bracketedAddlTitle};
    const auto term = [&](const char* rider, const char* label) {
        // Starts from the option for no rider and overwrites what differs. An empty refusal leaves
        // the option open; otherwise its text gives the reason.
        Option option = pick.none();
        option.button = buttonName(rider);
        option.shown = label;
        option.stored = rider;
        option.label = {};
        option.refusal = [least = sum.floor, lifeCover] {
            return nearest(lifeCover()) < least()
                       ? "The term rider needs a life cover of at least " + rupees(least()) + "."
                       : "";
        };
        return option;
    };
    Choice choice =
        pick.offering({pick.wopp(), pick.addl(), term(termLumpSumRider, "Term rider, as a lump sum"),
                       term(termIncomeRider, "Term rider, as an income"), pick.none()});
    choice.placedAs = "Rider_List_MC";
    return choice;
}

void addSum(Form& form, const PickedRider& rider, const std::optional<Stepper>& stepper, FieldRef sum,
            const Condition& taken, double largestSum) {
    // The rider may exceed neither the life cover nor its own largest sum: a cover of 300,000
    // against a largest sum of 500,000 gives 300,000.
    const auto most = [cover = rider.lifeCover, largestSum] { return smaller(nearest(cover()), largestSum); };
    if (stepper) {
        // The ceiling is set ahead of the stepper row that it bounds, and on the stepper's grid,
        // so that the top can be reached in whole steps.
        form.rule([stepper, most, ceiling = rider.ceiling] { ceiling.set(onStepGrid(*stepper, most())); })
            .when(taken);
        form.stepper("Rider sum assured", *stepper).opens(openingSum).into(sum).when(taken);
    } else {
        // With no stepper there is nothing to choose, so the record gets the largest sum allowed.
        form.rule([sum, most] { sum.set(most()); }).when(taken);
    }
}

// The terms of a rider whose cover ends at an age, or with the policy if that is sooner.
Cover upTo(int lastAge, const Savings& base, double sum) {
    // Entering at 45 with a last age of 70, a policy term of 30 becomes a rider term of 25, and
    // premiums due for 30 years are also cut to 25.
    const int term = std::min(base.policyTerm, lastAge - base.lives.age());
    return {base.lives.age(), std::min(base.payingTerm, term), term, sum};
}

Riders accidentOn(const Savings& base) {
    const Cover cover = upTo(lastAccidentAge, base, MyGlobals.ADDL_RSA);
    Riders riders{.lines = {{"Accident cover", rupees(cover.sum)}}};
    riders.add(riderPremium(basis::accidentalRider, cover.sum, cover.lives.age(), cover.payingTerm,
                            cover.policyTerm),
               cover.payingTerm);
    return riders;
}

Riders termRiderOn(const Savings& base) {
    constexpr int instalments = basis::termRiderInstalments;
    const double sum = MyGlobals.TermRiderSumAssured;
    const bool asIncome = MyGlobals.RiderWhich == termIncomeRider;
    // As an income, the first instalment counts in full and the rest at their annuity value: with
    // ten instalments, 1,000,000 becomes 100,000 times one plus the annuity for nine. This worth
    // sets the price, while the line shown keeps the yearly amount.
    const double worth = asIncome ? sum / instalments * (1 + annuityCertain(instalments - 1)) : sum;
    const Cover cover = upTo(lastTermRiderAge, base, worth);
    Riders riders{.lines = {asIncome ? Line{"Rider's yearly income", rupees(sum / instalments)}
                                     : Line{"Term rider cover", rupees(sum)}}};
    riders.add(price(cover).premium, cover.payingTerm);
    // Paid at once, its sum adds to what a death pays; as an income it is paid over the years after.
    if (!asIncome) {
        riders.addDeathCover(sum, cover.policyTerm);
        riders.withWhat = "the term rider";
    }
    return riders;
}

}  // namespace

void addPickedRider(Form& form, const PickedRider& rider) {
    for (const char* line : {"ErrorMsg_Text", "TermRiderAgeMsg_txt", "ADDL_70yrMax_txt"})
        form.messageLine(line);
    form.footnote(rider.footnote);
    std::vector<Variant<Choice>> picks = rider.picks;
    if (rider.termSum) picks.push_back({pickWithTermRider(*rider.termSum, rider.lifeCover)});
    // The condition lets no rider and the term rider through untested, as it looks at the paying
    // term for the waiver and at the entry age for the accident cover.
    form.choice("Rider", picks).opens(noRider).nothingIs(noRider).provided([payingTerm = rider.payingTerm] {
        // A single premium leaves nothing to waive, and not every pick tests the age itself.
        return waiverTaken() ? payingTerm() > 1 : !accidentTaken() || addlAgeRefusal().empty();
    });
    form.slider("Proposer's age",
                rider.proposerAge.value_or(hostProposerSlider(rider.payingTerm, rider.waiverEndsBy)))
        .opens(openingProposerAge)
        .when(waiverTaken);
    addSum(form, rider, rider.accidentSum, MyGlobals.ADDL_RSA, accidentTaken, addl::largestSum);
    addSum(form, rider, rider.termSum, MyGlobals.TermRiderSumAssured, termRiderTaken, term_rider::largestSum);
    // Accident cover that ends exactly at the last age gives no message; one year more does.
    form.rule([&form, policyTerm = rider.policyTerm] {
        warnOfTermRider(form, policyTerm());
        if (accidentTaken() && MyGlobals.CurrentAge + policyTerm() > lastAccidentAge)
            form.write("ADDL_70yrMax_txt",
                       "ADDL rider coverage is available only up to " + ageText(lastAccidentAge));
    });
}

// With no rider picked this also ends in pickedWaiverOn, which then returns empty Riders.
Riders pickedRiderOn(const SavingsPolicy& policy) {
    if (accidentTaken()) return accidentOn(policy.terms);
    if (termRiderTaken()) return termRiderOn(policy.terms);
    return pickedWaiverOn(policy.premium, policy.terms.payingTerm);
}

Riders pickedWaiverOn(double premium, int payingTerm) {
    if (!waiverTaken()) return {};
    const int age = whole(MyGlobals.ProposerAge);
    Riders riders{.lines = {{"Waiver on", "the proposer, " + ageText(age)}}};
    riders.add(payersWaiverPremium(premium, age, payingTerm), payingTerm);
    return riders;
}

double oldestProposer(double payingTerm, int waiverEndsBy) {
    // Never below the youngest, so the slider's range is not turned round: with an end at 65, a
    // paying term of 10 gives 55, and one of 50 gives 18, not 15.
    return larger(youngestProposer, waiverEndsBy - payingTerm);
}

// The last age and the largest sum are the constants that the form applies, so the wording follows
// them.
Section pickedRiderFeature() {
    return {"One rider",
            "The waiver pays the remaining premiums if the proposer dies or is disabled. The accidental "
            "rider, for entry ages " +
                fromTo(addl::youngest, addl::oldest) +
                ", pays a further sum on accidental death or dismemberment up to " +
                ageText(lastAccidentAge) + ", of no more than the life cover or " +
                inWords(addl::largestSum) + "."};
}

Section termRiderFeature() {
    return {"Or the term rider",
            "For adults. It pays a further sum on death up to " + ageText(lastTermRiderAge) +
                ", at once or in " + plainText(basis::termRiderInstalments) +
                " yearly instalments: at least " + inWords(term_rider::leastSum) +
                ", and no more than the life cover or " + inWords(term_rider::largestSum) + "."};
}

}  // namespace kavozel
