/*
 * Builds the page of a plan whose premiums last the whole policy term and whose income then runs
 * for a multiple of it. The chosen pair of terms supplies PT and the income period, a rule copies
 * both into the globals used for pricing, and sellGuaranteed() gets a function that reads the
 * income period from there. The shortest term has an age limit, which the popups, the notice and
 * the key features take from one constant.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "riders/income_plan_picks.hpp"
#include "savings/tdwl.hpp"
#include "savings/tdwl_rules.hpp"

namespace kavozel {
namespace {

using namespace tdwl;

// "5, 8 or 12 years", each term multiplied.
std::string termsOf(int multiple) {
    // Only the last number goes through years(), which adds the unit. With terms of 5, 8 and 12, a
    // multiple of 2 gives "10, 16 or 24 years".
    return plainText(multiple * shortestTerm) + ", " + plainText(multiple * middleTerm) + " or " +
           years(multiple * longestTerm);
}

// The shortest term, which an age past oldestForShortestTerm takes away.
std::string termGone(const Option&, const Option& now) {
    // The dropped option is not looked at, which holds as long as the shortest term is the only
    // one that an age takes away. A second age limit would need its own wording here.
    return takenAway("The " + plainText(shortestTerm) + "-year term is for entry ages up to " +
                         plainText(oldestForShortestTerm),
                     pairInASentence, now.shown().text());
}

Article keyFeatures() {
    return {
        "Key features",
        {{"An income for twice as long as you pay",
          "Premiums are paid throughout a policy term of " + termsOf(1) +
              ". A year after it ends, a guaranteed income starts, and lasts " + termsOf(incomeMultiple) +
              ". " + incomeAfterTermOnDeath()},
         {"Ages and amounts", "Entry ages are " + fromTo(youngest, oldest) + ", and up to " +
                                  plainText(oldestForShortestTerm) + " for the " + plainText(shortestTerm) +
                                  "-year term. The premium is " + rupees(leastPremium) + " a year or more."},
         lifeCoverFeature(),
         pickedRiderFeature()}};
}

}  // namespace

void tdwlPage(Form& form) {
    form.info("Key features", TDWL_KeyFeaturesPop_MC_147(), keyFeatures);
    form.info("Disclaimer", TDWL_DisclaimerPop_MC_1009(), disclaimer);
    form.info("Terms", TDWL_TermsPop_MC_1014(), termsOfUse);
    form.field("PPT_txt");

    form.slider("Entry age", SliderInsuredAgeTDWL_mc_989()).opens(customerAge());
    // The first popup serves ages up to oldestForShortestTerm; the second has no condition and
    // serves the rest.
    form.choice(pairLabel, {{PopUpHorizonOpt5PayTDWL_mc_999(), ageUpTo(oldestForShortestTerm)},
                            {PopUpHorizonOptTDWL_mc_1000()}})
        .opens("12 years")
        .saysWhenDropped("errorMsg_txt", termGone);
    form.term("Income period", "IncomeTerm_txt");
    // The income period is read back from its text field as a number, so that field has to exist
    // and be filled for the pricing below to have a period.
    form.rule([&form] {
        MyGlobals.PolicyTerm = MyGlobals.PT;
        MyGlobals.IncomeTerm = form.number("IncomeTerm_txt");
    });
    addPremium(form, Premium_StepperTDWL_MC_1021());
    // The function captures nothing and reads IncomeTerm when called, so a newly picked pair is
    // priced with its own income period.
    sellGuaranteed(form, [] { return paying(afterTerm(whole(MyGlobals.IncomeTerm))); },
                   {.picks = {{PopUpRiderADDL_WOPP_MC_1197()}}});
}

}  // namespace kavozel
