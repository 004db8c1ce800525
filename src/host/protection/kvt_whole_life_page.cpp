/*
 * Builds the KVT form that can give whole life cover and sells through the shared kvtQuote with
 * the rider package. The premium-paying term leads: it decides the way of paying, and with whole
 * life the policy term row goes away. When a higher entry age rules out the chosen paying term, a
 * message names the paying term and policy term that take its place.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/kvt_policy.hpp"
#include "host/protection/pages.hpp"
#include "host/riders/rider_package.hpp"
#include "protection/kvt.hpp"
#include "protection/kvt_rules.hpp"
#include "protection/kvt_terms.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using namespace kvt;

// The last entry age for whole life is the difference of two limits: were payUntilAge 60 and
// fewestPremiumsUntilAge 5, it would be 55. payingTermGone states the same difference, so the two
// texts agree.
Article keyFeatures() {
    return {"Key features",
            {kvtLifeOptionsFeature(),
             {"Whole life", "At entry ages up to " + plainText(payUntilAge - fewestPremiumsUntilAge) +
                                ", paying until " + ageText(payUntilAge) + " buys cover " +
                                upToAge(wholeLifeAge) + "."},
             {"Other terms", "At entry ages " + fromTo(youngest, oldest) + ", pay once, for " +
                                 listOf(limitedPayingTerms) + " years or throughout, for cover " +
                                 upToAge(laterCoverEnd) + ". A single premium carries no riders."},
             riderPackageFeature()}};
}

// Paying until payUntilAge takes at least fewestPremiumsUntilAge premiums, and it alone buys whole life.
std::string payingTermGone(const Option& gone, const Option& now) {
    // PolicyTerm is read as the term that has replaced whole life. At age 58 with a term of 25,
    // the text gives 25 years, to age 83.
    const std::string policyTerm = years(MyGlobals.PolicyTerm) + ", to " +
                                   ageText(MyGlobals.CurrentAge + MyGlobals.PolicyTerm) +
                                   ", in place of whole life to " + ageText(wholeLifeAge);
    return takenAway(
        gone.shown().text() + " is for entry ages up to " + plainText(payUntilAge - fewestPremiumsUntilAge),
        {{"premium-paying term", now.shown().text()}, {"policy term", policyTerm}});
}

}  // namespace

void kvtWholeLifePage(Form& form) {
    form.info("Key features", KVT_KeyFeaturesPop_MC_398(), keyFeatures);
    form.info("Disclaimer", KVT_DisclaimerPop_MC_442(), disclaimer);
    form.state("Whole_Life_YN_mc");
    MyGlobals.KVT_POP_NonPOS = awayFromPointOfSale;
    // Used in both senses below: it limits who may keep the paying term, and its negation shows
    // the policy term row.
    const Condition wholeLife = is(MyGlobals.Whole_Life_YN, "Yes");

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.tab("Plan");
    form.choice("Plan option", PopUpKVT_PlanOption_MC_406())
        .saysWhenPicked("errorMsg_txt", kvtPlanOptionPicked);
    // The age limit applies only under whole life, and exactly fewestPremiumsUntilAge premiums
    // still pass. The condition is captured by value because the local one is gone once this
    // function returns.
    form.choice("Premium-paying term", PopUpKVT_PPT_mc_410())
        .opens("Pay till Age 60")
        .provided([wholeLife] { return !wholeLife() || MyGlobals.PPT2 >= fewestPremiumsUntilAge; })
        .saysWhenDropped("errorMsg_txt", payingTermGone);
    // This page has no payment option row, so PlanOption is derived here. The policy term's rule
    // and the offer of riders both read it.
    addKvtPayOptionRule(form);
    addKvtPolicyTerm(form).when(std::not_fn(wholeLife));
    addKvtSumAssured(form);
    addRiderPackage(form, {.largestSum = MyGlobals.KVT_SumAssured,
                           .warnsOfMedical = true,
                           .offered = isNot(MyGlobals.PlanOption, singlePay)});
    form.sell([] { return kvtQuote(riderPackageOn); });
}

}  // namespace kavozel
