#include "host/kit/articles.hpp"
#include "host/protection/kvt_policy.hpp"
#include "host/protection/pages.hpp"
#include "host/riders/rider_package.hpp"
#include "protection/kvt.hpp"
#include "protection/kvt_terms.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

constexpr int fewestPremiumsTill60 = 5;

Article keyFeatures() {
    return {"Key features",
            {kvtLifeOptionsFeature(),
             {"Whole life", "At entry ages up to 55, paying until age 60 buys cover up to age 100."},
             {"Other terms",
              "At entry ages 18 to 70, pay once, for 5, 10 or 12 years or throughout, for cover up to age "
              "85. A single premium carries no riders."},
             riderPackageFeature()}};
}

}  // namespace

void kvtWholeLifePage(Form& form) {
    form.info("Key features", KVT_KeyFeaturesPop_MC_398(), keyFeatures);
    form.info("Disclaimer", KVT_DisclaimerPop_MC_442(), disclaimer);
    form.state("Whole_Life_YN_mc");
    MyGlobals.KVT_POP_NonPOS = "NonPOS";
    const Condition wholeLife = is(MyGlobals.Whole_Life_YN, "Yes");

    form.slider("Entry age", hostAgeSlider(18, 70)).opens(customerAge());
    form.tab("Plan");
    form.choice("Plan option", PopUpKVT_PlanOption_MC_406());
    form.choice("Premium-paying term", PopUpKVT_PPT_mc_410()).opens("Pay till Age 60").provided([wholeLife] {
        return !wholeLife() || MyGlobals.PPT2 >= fewestPremiumsTill60;
    });
    addKvtPayOptionRule(form);
    addKvtPolicyTerm(form).when(std::not_fn(wholeLife));
    addKvtSumAssured(form);
    addRiderPackage(form, {.largestSum = MyGlobals.KVT_SumAssured,
                           .warnsOfMedical = true,
                           .offered = isNot(MyGlobals.PlanOption, singlePay)});
    form.sell([] { return kvtQuote(riderPackageOn); });
}

}  // namespace kavozel
