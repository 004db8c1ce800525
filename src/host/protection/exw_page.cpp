/*
 * Builds the form of a term plan with a fixed list of paying terms and an optional rider. Age,
 * paying term, policy term and sum assured come first, since the rider depends on them. The quote
 * builds one Cover from eXW_SumAssured and the shared state, prices it, and adds the rider worked
 * out on the same Cover. The information pop-ups take their figures from the rule constants, so
 * their text follows the rules.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/addl_rider.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/exw.hpp"
#include "protection/exw_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

// As the pop-up offers them under limited pay.
constexpr int limitedPayTerms[] = {fiveYearPay.term, tenYearPay.term};

using namespace exw;

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature(fromTo(youngest, oldest), "for up to " + years(longestTerm) +
                                                             ", but not beyond " + ageText(coverEndAge)),
             {"Paying", "Once, for " + listOf(limitedPayTerms) +
                            " years, or throughout the term. Nothing is paid back at the end."},
             addlRiderFeature()}};
}

Article faq() {
    // The least term for ten-year pay is named apart from the general range, because it has a
    // constant of its own, shortestTermPaying10. A change to shortestTerm alone leaves that
    // sentence as it was.
    return questions(
        {whatTermCoverPays(),
         {"How long can cover last?", "From " + fromTo(shortestTerm, longestTerm) +
                                          " years, but not beyond " + ageText(coverEndAge) +
                                          ". It lasts at least " + years(shortestTermPaying10) +
                                          " when premiums are paid for " + plainText(tenYearPay.term) + "."},
         {"When can the rider be added?",
          "With any premium-paying term but single pay. After a change of the sum assured it has "
          "to be chosen again."}});
}

Quote result() {
    // Built once and used twice, so that the base plan and the rider are priced for the same age,
    // terms and sum.
    const Cover cover = termCover(MyGlobals.eXW_SumAssured);
    return coverQuote(price(cover), addlRiderOn(cover));
}

}  // namespace

void exwPage(Form& form) {
    form.info("Key features", eXW_KeyFeaturesPop_MC_387(), keyFeatures);
    form.info("Disclaimer", eXW_DisclaimerPop_MC_394(), disclaimer);
    form.info("FAQ", eXW_FaqPop_MC_388(), faq);
    form.state("Whole_Life_YN_mc");

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Premium-paying term", PopUpeXW_PPT_mc_390()).opens("10 Pay");
    form.slider("Policy term", eXWSliderPolicyTerm_MC_389())
        .opens(openingPolicyTerm)
        .inPanel("eXWPolicyTerm_mc");
    // Regular pay has no length of its own: if the policy term is moved from 20 to 25 years,
    // premiums are due for 25 years too.
    followPolicyTerm(form, is(MyGlobals.eXW_PPT, regularPay));
    form.stepper("Sum assured", Stepper_eXWSumAssured_MC_393())
        .opens(openingCover)
        .into(MyGlobals.eXW_SumAssured);
    // The operations, the ceiling and the sums are this plan's own fields, while the handling of
    // the rider is shared. A field of another plan passed here would tie the rider to the wrong
    // sum. The paysOnce condition is there because single pay rules the rider out.
    addAddlRider(
        form, {.pick = eXW_PopUpRider_mc_392(),
               .amount = Stepper_eXWRiderSumAssured_MC_391(),
               .operations = {Operation::Cal_eXW_RSA, Operation::eXWselectADDL, Operation::eXWChk_ADDL_Age},
               .drop = Operation::eXWdeSelectADDL,
               .ceiling = MyGlobals.eXW_Rider_SAMax,
               .baseSum = MyGlobals.eXW_SumAssured,
               .paysOnce = is(MyGlobals.eXW_PPT, singlePay)});
    form.sell(result);
}

}  // namespace kavozel
