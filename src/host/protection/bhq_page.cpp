/*
 * Builds the two sales forms of one term plan, sharing the age and term inputs and the readout of
 * the multiple. In the first form the sum assured goes from a stepper straight to pricing. In the
 * second the annual premium is entered, and the sum follows from it only when the quote is made.
 * The link is DB_Multiple in MyGlobals, which populateMultiple fills from the age and both terms,
 * so it has to be current before coverForPremium runs.
 */
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/bhq.hpp"
#include "protection/bhq_rules.hpp"
#include "widgets/rider_pick.hpp"

// One plan in two forms: BHQ starts from the cover, and BHQP from the premium.
namespace kavozel {
namespace {

// Serves both as an option of the rider choice and as the value hasTermRider compares with, so a
// change of wording here keeps the two in step.
constexpr const char* termRider = "Term Rider";
using namespace bhq;

bool hasTermRider() { return MyGlobals.RiderWhich == termRider; }

Section multipleFeature() {
    return {"Death-benefit multiple",
            "The sum assured divided by the annual premium. It is higher the younger the life assured, and "
            "the longer premiums are paid."};
}

Article coverFeatures() {
    return {"Key features",
            {levelCoverFeature(fromTo(youngest, oldest), "for " + longPolicyTermsText()),
             longPlanPayingFeature(), multipleFeature()}};
}

Article premiumFeatures() {
    return {"Key features",
            {{"Cover from a premium",
              "An annual premium of " + inWords(leastPremium) + " to " + inWords(largestPremium) +
                  " buys a level sum assured, paid on death within " + longPolicyTermsText() +
                  ". Entry ages are " + fromTo(youngest, oldest) + "."},
             longPlanPayingFeature(),
             multipleFeature(),
             {"Term rider", "For a further premium it adds " + inWords(termRiderSum) +
                                " to the life cover, but not beyond " + ageText(lastRiderAge) + "."}}};
}

// Leaves the multiple unrounded, since coverForPremium multiplies the premium by it and a rounded
// figure would shift the sum assured.
void populateMultiple() {
    MyGlobals.DB_Multiple =
        coverMultiple(whole(MyGlobals.CurrentAge), whole(MyGlobals.PPT2), whole(MyGlobals.PolicyTerm));
}

// The policy term stands first, because regular pay copies it.
void addAgeAndTerms(Form& form) {
    form.on(Operation::PopulateDBMultiple, populateMultiple);
    form.slider("Entry age", SliderInsuredAgeBHQP_mc_509()).opens(customerAge());
    form.choice("Policy term", PopUpBHQ_PT_mc_505()).unit("years");
    form.choice("Premium-paying term", PopUpBHQ_PPT_mc_504()).opens("10 Pay");
}

void addMultiple(Form& form) {
    // The cover is the exact multiple of the premium, so the one-decimal figure is only near it.
    form.readout("Death-benefit multiple", "DBMultiple_txt", [] {
        // Scaling by ten before rounding keeps one decimal: 123.46 becomes 1234.6, then 1235, and
        // is shown as 123.5.
        return "About " + plainText(nearest(MyGlobals.DB_Multiple * 10) / 10) + " times the annual premium";
    });
}

Quote coverForPremium() {
    // A premium of 10,000 at a multiple of 123.456 gives a sum assured of 1,234,560. The sum has
    // to be stored before the quote below, which prices it.
    MyGlobals.SumAssured = nearest(MyGlobals.BHQP_Premium * MyGlobals.DB_Multiple);
    // Written in both cases, so that no rider sum from an earlier choice stays behind in the
    // shared state.
    MyGlobals.TTI_SumAssured = hasTermRider() ? termRiderSum : 0;
    Riders riders;
    if (hasTermRider()) {
        // The rider is priced as a policy of its own, with lastRiderAge as its limit. Its paying
        // term is therefore handed over with its premium and not taken from the base plan.
        const CoverPolicy rider = price(riderTerms(termCover(MyGlobals.TTI_SumAssured), lastRiderAge));
        riders.add(rider.premium, rider.terms.payingTerm);
        riders.lines = {{"Rider cover", rupees(rider.terms.sum)}};
    }
    return coverQuote(price(termCover(MyGlobals.SumAssured)), riders, Headline::cover);
}

}  // namespace

void bhqPage(Form& form) {
    form.info("Key features", BHQ_KeyFeaturesPop_MC_502(), coverFeatures);

    addAgeAndTerms(form);
    form.stepper("Sum assured", Stepper_BHQSumAssured_MC_503())
        .opens(openingCover)
        .into(MyGlobals.SumAssured);
    addMultiple(form);
    form.sell([] { return coverQuote(price(termCover(MyGlobals.SumAssured))); });
}

void bhqpPage(Form& form) {
    form.info("Key features", BHQP_KeyFeaturesPop_MC_508(), premiumFeatures);
    addLifeCoverPopup(form, BHQP_LifeCoverSA_mc_511(), hasTermRider);

    addAgeAndTerms(form);
    form.stepper("Annual premium", Stepper_BHQPPremium_MC_510())
        .opens(leastPremium)
        .atMost([] { return largestPremium; })
        .into(MyGlobals.BHQP_Premium);
    addMultiple(form);
    form.choice("Rider", choiceOf("RiderWhich_txt", MyGlobals.RiderWhich, {termRider, noRider}))
        .opens(noRider);
    // The same test drives the life cover pop-up, this warning and the quote, so they agree on
    // whether the rider is taken.
    warnOfRiderEnd(form, hasTermRider);
    form.sell(coverForPremium);
}

}  // namespace kavozel
