#include "host/kit/articles.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/dlv.hpp"
#include "protection/dlvs.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

constexpr int shortestTerm = 10;

bool returnsPremiums() { return MyGlobals.DLVS_ROP_YN == "Yes"; }

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature("18 to 65", "from 10 to 50 years, but not beyond age 85"),
             {"With or without return of premium",
              "Life Anchor (NROP) is plain cover. Life Anchor (ROP) also returns all the premiums at the end "
              "of the term, which is then 40 years at most."},
             {"Paying",
              "Once, for 5 to 15 years, or throughout the term. With limited pay, cover lasts at least a "
              "year longer than the premiums."}}};
}

void boundTerms() {
    MyGlobals.PT_Min = shortestTerm;
    MyGlobals.PT_Max = smaller(85 - MyGlobals.CurrentAge, returnsPremiums() ? 40 : 50);
}

Slider limitedTermSlider() {
    Slider slider = payingTermSlider(
        "", [](HostScreen&, Drag drag) { MyGlobals.PT_Min = larger(shortestTerm, drag.value + 1); });
    slider.placedAs = "SliderPPT_mc";
    slider.range = between(5, 15);
    return slider;
}

Quote result() {
    Cover cover = termCover(MyGlobals.SumAssured);
    cover.returnsPremiums = returnsPremiums();
    return coverQuote(price(cover));
}

}  // namespace

void dlvsPage(Form& form) {
    form.info("Key features", DLVS_KeyFeaturesPop_MC_374(), keyFeatures);
    form.info("Disclaimer", DLV_DisclaimerPop_MC_372(), disclaimer);
    form.on(Operation::DLVS_PlanOption_Select, boundTerms);

    form.slider("Entry age", hostAgeSlider(18, 65)).opens(customerAge());
    form.choice("Plan option", PopUpDLVS_PlanOption_MC_384()).unit([] {
        return returnsPremiums() ? "Premiums back" : "Plain cover";
    });
    form.choice("Payment option", PopUpPremPayOpt_DLVS_MC_381()).opens(limitedPay);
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
