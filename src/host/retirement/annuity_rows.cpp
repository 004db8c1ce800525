/*
 * Supplies the rows and the pricing that the annuity pages have in common. The rows leave ages,
 * amounts and frequency in MyGlobals, and annuityResult reads amount and frequency from there when
 * it prices. The direction decides whether the annuity follows from the price or the price from
 * the annuity.
 */
#include "host/retirement/annuity_rows.hpp"

#include "host/kit/annuity_quote.hpp"
#include "host/kit/direction.hpp"
#include "host/kit/wording.hpp"
#include "retirement/glm.hpp"

namespace kavozel {

// Goes by the first life alone, even on two lives. At 60 with a last start age of 80, say, it is
// 20.
double yearsLeftToDefer() { return annuities::lastStartAge - MyGlobals.CurrentAge; }

void addFirstAge(Form& form, Slider age) {
    form.slider("Entry age", std::move(age)).opens(customerAge(basis::retirementAge));
}

void addSecondAge(Form& form, Slider age, Condition covered) {
    form.slider("Second life's age", std::move(age))
        .opens(customerAge(basis::retirementAge))
        .coveredBy(secondLifeCover, std::move(covered));
}

const ChoiceRow& addCoverage(Form& form, Choice coverage, Slider secondAge) {
    // Copies the stored value's accessor before the choice is moved into the form on the next
    // line. It is read at each call, so the cover follows later changes.
    const Condition single = [stored = coverage.value] { return stored.get() == singleLife; };
    const ChoiceRow& row = form.choice("Coverage", std::move(coverage)).opens(singleLife);
    addSecondAge(form, std::move(secondAge), single);
    return row;
}

void addAmounts(Form& form, Choice frequency, const Condition& paidYearly) {
    // Without a paidYearly condition, payment counts as single throughout. The condition is
    // copied, as the parameter may refer to a temporary.
    const Condition paidOnce = [paidYearly] { return !paidYearly || !paidYearly(); };
    form.choice("Annuity frequency", std::move(frequency));
    addDirection(
        form, [paidOnce] { return paidOnce() ? "A purchase price" : "An annual premium"; },
        "A required annuity");
    // A price and a premium are of different sizes, so each keeps its own amount.
    const auto addPayment = [&form](const char* label, double opening, const Condition& offered) {
        // Both payment rows store into PurchasePrice, so annuityResult needs no knowledge of which
        // one was offered. Their conditions exclude each other, which keeps one from being offered
        // beside the other.
        form.stepper(label, SliderPurchasePrice_mc_1099())
            .opens(opening)
            .into(MyGlobals.PurchasePrice)
            .when(fromPremium)
            .when(offered);
    };
    addPayment("Purchase price", 1000000, paidOnce);
    if (paidYearly) addPayment("Annual premium", 100000, paidYearly);
    form.stepper("Required yearly annuity", SliderFrequencyAnnuity_mc_1100())
        .opens(120000)
        .into(MyGlobals.RecAnnuity)
        .when(fromGoal);
}

Lives annuitants(bool joint) {
    // The second age is read for joint cover alone, so a value left in SecondaryAge does no harm
    // on one life.
    const int age = whole(MyGlobals.CurrentAge);
    return joint ? Lives::lastSurvivor(age, whole(MyGlobals.SecondaryAge)) : age;
}

Quote annuityResult(Annuity annuity) {
    const int perYear = whole(MyGlobals.AnnFreq);
    // Replaces any instalments the caller set. The share comes from the same shareOf that
    // frequencyFeature quotes, so text and price agree.
    annuity.instalments = {perYear, basis::shareOf(perYear)};
    return annuityQuote(fromGoal() ? annuityFromIncome(annuity, MyGlobals.RecAnnuity)
                                   : annuityFromPremium(annuity, MyGlobals.PurchasePrice),
                        {.fromGoal = fromGoal()});
}

Section livesFeature(const std::string& ages) {
    return {"One life or two", "Entry ages are " + ages +
                                   ". On two lives the payments go on in full as long as either is alive."};
}

Section frequencyFeature() {
    return {
        "Payments",
        "The annuity is paid in arrears: at the end of each year, half-year, quarter or month. More "
        "frequent payments come earlier, so in a year they add up to " +
            listOf({percent(basis::shareOf(halfYearly.payments)), percent(basis::shareOf(quarterly.payments)),
                    percent(basis::shareOf(monthly.payments))}) +
            " of the yearly one."};
}

}  // namespace kavozel
