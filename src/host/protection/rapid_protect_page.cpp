#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/benefit_covers.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/rapid_protect.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Article keyFeatures() {
    return {"Key features",
            {{"Five covers in one package",
              "The package sum is split between life cover, accidental death, accidental total and permanent "
              "disability, critical illness and hospital care. Entry ages are 18 to 45."},
             {"Three packages", "₹ 25 lakh, ₹ 50 lakh or ₹ 70 lakh. Calder Bank offers the larger two."},
             {"The term follows the way of paying",
              "A single premium buys 10 years of cover. Paying for 5, 10 or 12 years buys 10, 11 or 13. With "
              "regular pay, premiums and cover both last from 10 to 40 years, but not beyond " +
                  ageText(lastRiderAge) + "."}}};
}

}  // namespace

void rapidProtectPage(Form& form) {
    form.info("Key features", Rapt_KeyFeaturesPop_MC_448(), keyFeatures);
    form.info("Disclaimer", Rapt_DisclaimerPop_MC_457(), disclaimer);

    form.slider("Entry age", SliderInsuredAgeRapt_mc_449()).opens(customerAge());
    addPayInputs(form, {.option = PopUpPremPayOpt_Rapt_MC_453(),
                        .operations = {Operation::Rapt_SinglePay_Select, Operation::Rapt_LimitedPay_Select,
                                       Operation::Rapt_RegularPay_Select},
                        .limited = PopUpRapt_LP_PPT_mc_455(),
                        .regular = RaptSliderPPT_MC_454(),
                        .shortestRegular = shortestRapidProtectTerm,
                        .longestRegular = longestRapidProtectTerm,
                        .unitField = "YearPPT_txt"});
    form.rule([&form] { setShortestPolicyTerm(form, rapidProtectTerm(1)); })
        .when(is(MyGlobals.PlanOption, singlePay));
    form.term("Policy term", "PolicyTerm_txt");
    form.choice("Package",
                {{PopUpPackgeSA_Rapt_KDL_MC_451(), channelIs("Calder Bank")}, {PopUpPackgeSA_Rapt_MC_450()}})
        .opens("50,00,000")
        .unit([] { return inWords(MyGlobals.PackageSumAssured); });
    form.sell(rapidProtectQuote);
}

}  // namespace kavozel
