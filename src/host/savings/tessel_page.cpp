#include "host/kit/articles.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "savings/tessel.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Article keyFeatures() {
    return {
        "Key features",
        {{"A guaranteed sum", "A sum assured of ₹ 10,000 or more, paid at the end of the policy term."},
         {"Ages and terms",
          "Entry ages are 18 to 55. The policy runs for 10 to 20 years, and premiums are paid throughout."},
         lifeCoverFeature()}};
}

Quote result() {
    return savingsQuote(savingsFromBenefit(maturing(), MyGlobals.TesselSumAssured), {.fromGoal = true});
}

}  // namespace

void tesselPage(Form& form) {
    form.info("Key features", Tessel_KeyFeaturesPop_MC_856(), keyFeatures);
    form.info("Disclaimer", Tessel_DisclaimerPop_MC_868(), disclaimer);
    form.info("Terms", Tessel_TermsPop_MC_872(), termsOfUse);

    MyGlobals.PT_Min = 10;
    MyGlobals.PT_Max = 20;
    form.slider("Entry age", hostAgeSlider(18, 55)).opens(customerAge());
    form.slider("Policy term", hostPolicyTermSlider("SliderPolicyTerm_mc"))
        .opens(15)
        .into(MyGlobals.TesselPolicyTerm);
    form.rule([] { MyGlobals.PPT = MyGlobals.PT = MyGlobals.PolicyTerm; });
    form.stepper("Sum assured at maturity", SliderTesselSumAssured_mc_863())
        .opens(200000)
        .into(MyGlobals.TesselSumAssured);
    form.sell(result);
}

}  // namespace kavozel
