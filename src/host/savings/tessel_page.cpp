/*
 * Sells a savings plan from its goal: the adviser picks the sum wanted at maturity, and the
 * premium is worked back from it. The page's controls write into MyGlobals, and result() reads the
 * sum assured from there each time a quote is needed. The texts take their ages, terms and least
 * sum from the plan's own constants, so wording and limits move together.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "savings/tessel.hpp"
#include "savings/tessel_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace tessel;

Article keyFeatures() {
    return {"Key features",
            {{"A guaranteed sum",
              "A sum assured of " + rupees(leastSum) + " or more, paid at the end of the policy term."},
             {"Ages and terms", "Entry ages are " + fromTo(youngest, oldest) + ". The policy runs for " +
                                    fromTo(shortestTerm, longestTerm) +
                                    " years, and premiums are paid throughout."},
             lifeCoverFeature()}};
}

Quote result() {
    // The chosen sum goes in as the benefit, so the premium is the unknown here. fromGoal passes
    // that direction on to the quote.
    return savingsQuote(savingsFromBenefit(maturing(), MyGlobals.TesselSumAssured), {.fromGoal = true});
}

}  // namespace

void tesselPage(Form& form) {
    form.info("Key features", Tessel_KeyFeaturesPop_MC_856(), keyFeatures);
    form.info("Disclaimer", Tessel_DisclaimerPop_MC_868(), disclaimer);
    form.info("Terms", Tessel_TermsPop_MC_872(), termsOfUse);

    MyGlobals.PT_Min = shortestTerm;
    MyGlobals.PT_Max = longestTerm;
    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.slider("Policy term", hostPolicyTermSlider("SliderPolicyTerm_mc"))
        .opens(15)
        .into(MyGlobals.TesselPolicyTerm);
    // Premiums run for the whole policy, so both fields follow PolicyTerm: a term of 15 gives 15
    // years of paying as well.
    form.rule([] { MyGlobals.PPT = MyGlobals.PT = MyGlobals.PolicyTerm; });
    form.stepper("Sum assured at maturity", SliderTesselSumAssured_mc_863())
        .opens(200000)
        .into(MyGlobals.TesselSumAssured);
    form.sell(result);
}

}  // namespace kavozel
