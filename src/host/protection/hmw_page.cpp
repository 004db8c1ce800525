/*
 * Builds the form of a term plan whose longest policy term comes from longestHmwTerm and not from
 * a constant. The payment inputs set the paying term and, for limited pay, the bounds of the
 * policy term. A rule sets those bounds for single and regular pay. The policy term is then a
 * slider, or a plain display under regular pay, and the quote prices the sum assured on the
 * resulting terms.
 */
#include "host/kit/articles.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/dlvs.hpp"
#include "protection/hmw.hpp"
#include "protection/hmw_rules.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace hmw;

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature(fromTo(youngest, oldest), upToAge(coverEndAge)),
             {"Paying",
              "Once, for " + listOf(limitedPayTerms) +
                  " years, or throughout the term. With limited pay, cover lasts at least a year longer than "
                  "the premiums."},
             {"Policy term", "From " + years(shortestTerm) +
                                 ". The longest depends on the entry age and the channel, and here it is " +
                                 years(longestHmwTerm()) + "."}}};
}

// With limited pay the cover outlasts the premiums, and it ends by coverEndAge.
std::string limitedTermGone(const Option& gone, const Option&) {
    // Reads the new terms from MyGlobals and names both, so it must run after the replacement term
    // has been settled.
    return takenAway(
        "Paying for " + years(gone.shown()) + " needs cover beyond " + ageText(coverEndAge),
        {{"premium-paying term", years(MyGlobals.PPT2)}, {"policy term", years(MyGlobals.PolicyTerm)}});
}

// What the choice of a limited term would otherwise set.
void boundSingleOrRegularPay() {
    MyGlobals.HMW_PPT = MyGlobals.PlanOption;
    MyGlobals.PT_Min = shortestTerm;
    MyGlobals.PT_Max = longestHmwTerm();
}

}  // namespace

void hmwPage(Form& form) {
    form.info("Key features", HMW_KeyFeaturesPop_MC_594(), keyFeatures);
    form.info("Disclaimer", HMWDisclaimerPop_MC_599(), disclaimer);

    // Stands before the age slider is made, so the shared upper age is already this plan's own at
    // that point.
    MyGlobals.AgeMax = oldest;
    form.slider("Entry age", SliderInsuredAgeHMW_mc_595()).opens(customerAge());
    // A limited term fits while its bounds leave at least one policy term. If it needs 21 years of
    // cover and only 18 are left, PT_Min exceeds PT_Max and the option is dropped with the notice.
    // The longest regular term is passed as a function, so it can be worked out anew when the age
    // changes.
    addPayInputs(form, {.option = PopUpPremPayOpt_HMW_MC_597(),
                        .operations = {Operation::HMW_SinglePay_Select, Operation::HMW_LimitedPay_Select,
                                       Operation::HMW_RegularPay_Select},
                        .limited = PopUpHMW_PPT_mc_596(),
                        .limitedFits = [] { return MyGlobals.PT_Min <= MyGlobals.PT_Max; },
                        .limitedGone = limitedTermGone,
                        .regular = HMWSlider_RP_PPT_MC_598(),
                        .shortestRegular = shortestTerm,
                        .longestRegular = longestHmwTerm});
    // Left out for limited pay, where it would overwrite HMW_PPT and the bounds that belong to the
    // chosen term.
    form.rule(boundSingleOrRegularPay).when(isNot(MyGlobals.PlanOption, limitedPay));
    form.slider("Policy term", hostPolicyTermSlider("SliderHMWPolicyTerm_mc"))
        .opens(openingPolicyTerm)
        .when(isNot(MyGlobals.PlanOption, regularPay))
        .inPanel("HMWPolicyTerm_mc");
    // Takes the place of the slider above under regular pay, where the length is set by the
    // regular-pay slider.
    form.term("Policy term", "PolicyTerm_txt").when(is(MyGlobals.PlanOption, regularPay));
    form.stepper("Sum assured", Stepper_DLVSSumAssured_MC_380())
        .opens(openingCover)
        .into(MyGlobals.SumAssured);
    form.sell([] { return coverQuote(price(termCover(MyGlobals.SumAssured))); });
}

}  // namespace kavozel
