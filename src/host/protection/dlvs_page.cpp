/*
 * Builds the form of a term plan that is sold with or without the return of premiums. The plan
 * option decides the longest policy term, and the payment option decides which input gives the
 * paying term: the single-pay one, the limited-pay slider or the policy term itself. The limits
 * pass through PT_Min and PT_Max in MyGlobals, and the quote reads the plan option again to price
 * the right cover.
 */
#include "host/kit/articles.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/dlv.hpp"
#include "protection/dlvs.hpp"
#include "protection/dlvs_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace dlvs;

// The qualified name is needed, because inside this function the plain name finds the function
// itself, which takes no argument.
bool returnsPremiums() { return dlvs::returnsPremiums(MyGlobals.DLVS_ROP_YN.text()); }

Article keyFeatures() {
    return {
        "Key features",
        {levelCoverFeature(fromTo(youngest, oldest), "from " + fromTo(shortestTerm, longestTerm) +
                                                         " years, but not beyond " + ageText(coverEndAge)),
         {"With or without return of premium",
          "Life Anchor (NROP) is plain cover. Life Anchor (ROP) also returns all the premiums at the end "
          "of the term, which is then " +
              years(longestReturnTerm) + " at most."},
         {"Paying", "Once, for " + fromTo(shortestLimitedPay, longestLimitedPay) +
                        " years, or throughout the term. With limited pay, cover lasts at least a year "
                        "longer than the premiums."}}};
}

// The longest term is the tighter of two limits, the years left until coverEndAge and the cap of
// the plan option. With 35 years left and a cap of 40, PT_Max is 35.
void boundTerms() {
    MyGlobals.PT_Min = shortestTerm;
    MyGlobals.PT_Max =
        smaller(coverEndAge - MyGlobals.CurrentAge, returnsPremiums() ? longestReturnTerm : longestTerm);
}

Slider limitedTermSlider() {
    // Dragging the paying term moves the least policy term, so that cover outlasts the premiums by
    // a year. Paying for 12 years sets PT_Min to 13, unless shortestTerm is higher.
    Slider slider = payingTermSlider(
        "", [](HostScreen&, Drag drag) { MyGlobals.PT_Min = larger(shortestTerm, drag.value + 1); });
    slider.placedAs = "SliderPPT_mc";
    slider.range = between(shortestLimitedPay, longestLimitedPay);
    return slider;
}

Quote result() {
    Cover cover = termCover(MyGlobals.SumAssured);
    // Has to be set before pricing, since termCover is given only the sum assured.
    cover.returnsPremiums = returnsPremiums();
    return coverQuote(price(cover));
}

}  // namespace

void dlvsPage(Form& form) {
    form.info("Key features", DLVS_KeyFeaturesPop_MC_374(), keyFeatures);
    form.info("Disclaimer", DLV_DisclaimerPop_MC_372(), disclaimer);
    form.on(Operation::DLVS_PlanOption_Select, boundTerms);

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Plan option", PopUpDLVS_PlanOption_MC_384()).unit([] {
        return returnsPremiums() ? "Premiums back" : "Plain cover";
    });
    form.choice("Payment option", PopUpPremPayOpt_DLVS_MC_381()).opens(limitedPay);
    // This input and the slider below are tied to different values of PlanOption, so they are not
    // in use together. Regular pay uses neither and takes its paying term from the policy term.
    addSinglePayTerm(form).when(is(MyGlobals.PlanOption, singlePay));
    form.slider("Premium-paying term", limitedTermSlider())
        .opens(10)
        .when(is(MyGlobals.PlanOption, limitedPay));
    form.slider("Policy term", DLVSSliderPolicyTerm_MC_379()).opens(openingPolicyTerm);
    followPolicyTerm(form, is(MyGlobals.PlanOption, regularPay));
    form.stepper("Sum assured", Stepper_DLVSSumAssured_MC_380())
        .opens(openingCover)
        .into(MyGlobals.SumAssured);
    form.sell(result);
}

}  // namespace kavozel
