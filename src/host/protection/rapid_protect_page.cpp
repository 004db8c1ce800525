/*
 * Builds the Rapid Protect form, which sells five covers for one package sum. The customer picks
 * an age, a way of paying and a package; outside regular pay the policy term is not chosen but
 * follows from the paying term through rapidProtectTerm. The selling is left to rapidProtectQuote,
 * which the recommendation page also calls, so a change to that quote shows on both pages.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/benefit_covers.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/rapid_protect.hpp"
#include "protection/rapid_protect_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// The policy term that each limited paying term buys.
std::vector<std::string> coverTerms() {
    // One entry for each limited paying term, in the same order. The key features set the two
    // lists side by side, so the reader pairs them by position: sorting this one or leaving out
    // repeats would match a paying term with the wrong cover.
    std::vector<std::string> terms;
    for (const int payingTerm : limitedPayingTerms) terms.push_back(plainText(rapidProtectTerm(payingTerm)));
    return terms;
}

using namespace rapid_protect;

// The terms and sums come from the rules themselves, with 1 standing for the single premium, so
// the text changes along with them.
Article keyFeatures() {
    return {
        "Key features",
        {{"Five covers in one package",
          "The package sum is split between life cover, accidental death, accidental total and permanent "
          "disability, critical illness and hospital care. Entry ages are " +
              fromTo(youngest, oldest) + "."},
         {"Three packages", listOf({inWords(lakh25.sum), inWords(lakh50.sum), inWords(lakh70.sum)}) + ". " +
                                std::string(largerPackagesChannel.name) + " offers the larger two."},
         {"The term follows the way of paying",
          "A single premium buys " + years(rapidProtectTerm(1)) + " of cover. Paying for " +
              listOf(limitedPayingTerms) + " years buys " + listOf(coverTerms()) +
              ". With regular pay, premiums and cover both last from " +
              fromTo(shortestTerm, longestRegularTerm) + " years, but not beyond " + ageText(lastRiderAge) +
              "."}}};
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
                        .shortestRegular = shortestTerm,
                        .longestRegular = longestRapidProtectTerm,
                        .unitField = "YearPPT_txt"});
    // A single premium is a paying term of 1, and the term it buys is set as the shortest policy
    // term. The condition keeps this from overriding the term under limited or regular pay.
    form.rule([&form] { setShortestPolicyTerm(form, rapidProtectTerm(1)); })
        .when(is(MyGlobals.PlanOption, singlePay));
    form.term("Policy term", "PolicyTerm_txt");
    // The first list needs the channel that offers the larger packages; the second has no
    // condition and serves the rest. The opening pick is written as text with lakh grouping and
    // stands for 5,000,000. The unit is a function, so the sum in words follows each new pick.
    form.choice("Package", {{PopUpPackgeSA_Rapt_KDL_MC_451(), channelIs(largerPackagesChannel)},
                            {PopUpPackgeSA_Rapt_MC_450()}})
        .opens("50,00,000")
        .inRupees()
        .unit([] { return inWords(MyGlobals.PackageSumAssured); });
    form.sell(rapidProtectQuote);
}

}  // namespace kavozel
