/*
 * Builds the page of a plan that pays a yearly share of a sum assured once the premiums end, and
 * the sum itself at the cover age. The customer starts from a premium or from a sum assured, and
 * priced hands both amounts with the terms to savingsEitherWay. The quote, the least-premium
 * warning and the rider all go through priced, so they rest on the same terms. The rows run from
 * age to cover, terms, direction, amount and rider, as later ones depend on earlier ones.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "host/savings/participating_plan.hpp"
#include "savings/osk.hpp"
#include "savings/osk_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

using namespace osk;

// The text names cover ages and paying terms by position, two of the first and three of the
// second, so a longer list would need new wording.
Article keyFeatures() {
    return {
        "Key features",
        {{"An income up to age " + plainText(coverAges[0]) + " or " + plainText(coverAges[1]),
          "Pay for " + plainText(payingTerms[0]) + ", " + plainText(payingTerms[1]) + " or " +
              years(payingTerms[2]) + ". From the year after, a guaranteed " +
              percent(basis::sumAssuredIncome) +
              " of the sum assured is paid every year, and the sum assured itself as a lump sum at the cover "
              "age. " +
              incomeDuringTermOnDeath() + " Entry ages are " + fromTo(youngest, oldest) + "."},
         bonusFeature("It is paid in cash on every policy anniversary."),
         lifeCoverFeature(),
         pickedRiderFeature()}};
}

SavingsPolicy priced() {
    const int payingTerm = whole(MyGlobals.OSK_PPT);
    const int policyTerm = whole(MyGlobals.OSK_PT);
    // Benefits are counted in units of the yearly income, so the sum assured is 1 /
    // sumAssuredIncome units. If the share were 5 percent, a sum of 1,000,000 would give an income
    // of 50,000 and a maturity of 20 times that, the sum again. Paying for 8 years of 40, the
    // income starts in year 9 and is paid 32 times.
    return savingsEitherWay(withBonuses({.lives = whole(MyGlobals.CurrentAge),
                                         .payingTerm = payingTerm,
                                         .policyTerm = policyTerm,
                                         .income = {payingTerm + 1, policyTerm - payingTerm},
                                         .maturity = 1 / basis::sumAssuredIncome}),
                            MyGlobals.OSK_PremuimBudget, MyGlobals.OSK_SumAssured * basis::sumAssuredIncome);
}

Quote result() {
    const SavingsPolicy policy = priced();
    Quote quote = savingsQuote(policy, {.fromGoal = fromGoal(), .riders = pickedRiderOn(policy)});
    // The lines are taken by reference, so the new label lands in the quote. The old one is found
    // by its exact text, which must stay what savingsQuote writes.
    for (Line& line : quote.lines) {
        if (line.label == "Lump sum") line.label = "Sum assured, at " + ageText(MyGlobals.OSK_CoverAge);
    }
    return quote;
}

}  // namespace

void oskPage(Form& form) {
    form.info("Key features", OSK_KeyFeaturesPop_MC_150(), keyFeatures);
    form.info("Terms", OSK_TermsPop_MC_1319(), termsOfUse);
    form.info("Disclaimer", OSK_DisclaimerPop_MC_1318(), disclaimer);
    // With the waiver's proposer, eight rows, a notice and the rider's footnote share the card.
    form.layOut(form.card().rect, slotsApart(62));

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    // The cover age warns of the accidental rider, so one that the new age rules out must be gone by then.
    form.rule([] { MyGlobals.RiderWhich = noRider; }).when([] {
        // Both conditions are needed: a child keeps any other rider, and an adult keeps this one.
        return MyGlobals.RiderWhich == accidentalRider && isChild();
    });
    form.choice("Cover up to age", PopUpOSK_CoverAge_mc_1314());
    form.term("Policy term", "OSK_PolicyTerm_txt");
    form.choice("Premium-paying term", PopUpOSK_PPT_mc_1315()).opens("8 Pay");
    addDirection(form);
    // The two steppers write to separate fields, so using one direction does not overwrite the
    // amount of the other.
    form.stepper("Annual premium", SliderOSK_Budget_mc_1311())
        .opens(100000)
        .into(MyGlobals.OSK_PremuimBudget)
        .when(fromPremium);
    form.stepper("Sum assured", SliderOSK_SumAssured_mc_1307())
        .opens(1000000)
        .into(MyGlobals.OSK_SumAssured)
        .when(fromGoal);
    // The floor is the budget stepper's own, so a policy started from a sum assured is held
    // against the same least premium as one started from a budget.
    warnOfLeastPremium(
        form, SliderOSK_Budget_mc_1311().floor, [] { return priced().premium; }, MyGlobals.OSK_SumAssured);
    // This plan keeps its terms in fields of its own, so they are named here for the rider.
    addPickedRider(form, {.picks = {{PopUpOSK_Rider_mc_1313()}},
                          .payingTerm = MyGlobals.OSK_PPT,
                          .policyTerm = MyGlobals.OSK_PT,
                          .lifeCover = [] { return priced().lifeCover(); },
                          .waiverEndsBy = proposerAgeWhenPaid});
    form.sell(result);
}

}  // namespace kavozel
