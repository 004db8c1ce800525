/*
 * Builds the KVT form for the point of sale and sells through the shared kvtQuote with the rider
 * package. Each of the three ways of paying has an operation that renews the policy term's bounds,
 * and the single premium also fixes the paying term. The plan option, policy term and sum assured
 * rows end up in the record, from which the quote is priced.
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

Article keyFeatures() {
    return {
        "Key features",
        {kvtLifeOptionsFeature(),
         {"Ages and terms", "Entry ages are " + fromTo(youngest, oldestAtPointOfSale) + ". Pay once, for " +
                                listOf(limitedPayingTerms) + " years or throughout. Cover lasts " +
                                fromTo(shortestTerm, longestPosTerm) + " years and ends by " +
                                ageText(posCoverEnd) + ", but " + listOf(longerCoverPayingTerms) +
                                " premiums always buy at least " + years(shortestPosTermPaying10) + "."},
         riderPackageFeature()}};
}

// Under limited pay, the choice of the paying term narrows these.
void boundPolicyTerm() {
    // Both bounds are written on each run, and the upper one is worked out anew, so a bound from
    // an earlier pick doesn't linger.
    MyGlobals.PT_Min = shortestTerm;
    MyGlobals.PT_Max = longestKvtPosTerm();
}

}  // namespace

void kvtPosPage(Form& form) {
    form.info("Key features", KVTPOS_KeyFeaturesPop_MC_399(), keyFeatures);
    form.info("Disclaimer", KVTPOS_DisclaimerPop_MC_445(), disclaimer);
    // The whole life page writes the other value to this same field, so each page has to set its
    // own or it would run under the one left behind.
    MyGlobals.KVT_POP_NonPOS = atPointOfSale;

    form.slider("Entry age", hostAgeSlider(youngest, oldestAtPointOfSale)).opens(customerAge());
    form.tab("Plan");
    form.choice("Plan option", PopUpKVT_PlanOption_MC_406())
        .saysWhenPicked("errorMsg_txt", kvtPlanOptionPicked);
    form.choice("Payment option", PopUpPremPayOpt_KVT_MC_412()).opens(limitedPay);
    form.choice("Premium-paying term", PopUpKVT_POS_mc_430())
        .opens("10 Pay")
        .when(is(MyGlobals.PlanOption, limitedPay));
    addKvtPolicyTerm(form);
    addKvtSumAssured(form);
    addRiderPackage(form, {.largestSum = MyGlobals.KVT_SumAssured});

    form.on(Operation::KVT_LimitedPay_Select, boundPolicyTerm);
    form.on(Operation::KVT_RegularPay_Select, boundPolicyTerm);
    // One premium is a paying term of 1. Regular pay needs no such line, since the rule in
    // addKvtPolicyTerm copies the policy term into PPT2, and limited pay has its own row for the
    // term.
    form.on(Operation::KVT_SinglePay_Select, [] {
        boundPolicyTerm();
        MyGlobals.PPT2 = 1;
    });
    form.sell([] { return kvtQuote(riderPackageOn); });
}

}  // namespace kavozel
