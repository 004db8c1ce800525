/*
 * Builds the QNP form, level term cover with two plan options and an additional rider, and prices
 * it. The entry age drives the form: it chooses the list of paying terms and caps the policy term.
 * The rows fill the QNP fields of MyGlobals, and result turns them into one Cover that serves both
 * the base price and the rider.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/addl_rider.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/qnp.hpp"
#include "protection/qnp_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

using namespace qnp;

Article keyFeatures() {
    return {
        "Key features",
        {levelCoverFeature(fromTo(youngest, oldest),
                           "for up to " + years(longestTerm) + ", but not beyond " + ageText(coverEndAge)),
         {"Two options",
          "Option 1 is plain cover. Option 2 also returns the base premiums at the end of the term."},
         {"Paying", "For " + listOf(limitedPayingTerms) + " years, or throughout the term. After " +
                        ageText(lastLimitedPayAge) + ", for " + years(fiveYearPay.term) + " or throughout."},
         addlRiderFeature()}};
}

// The shortest cover is taken from tenYearPay but stated for all of longerCoverPayingTerms. Should
// one of those terms get a different minimum, this sentence would have to tell them apart.
Article faq() {
    return questions(
        {whatTermCoverPays(),
         {"Is anything paid on survival?",
          "Under Option 2, all the base premiums are paid back at the end of the term. Under Option 1 "
          "nothing is."},
         {"How long can cover last?",
          "From " + fromTo(shortestTerm, longestTerm) + " years, but not beyond " + ageText(coverEndAge) +
              ". It lasts at least " + years(tenYearPay.policyTerm) + " when premiums are paid for " +
              listOf(longerCoverPayingTerms) + " years."},
         {"Why was the rider removed?",
          "A new sum assured changes the policy on which the rider rests, so it has to be chosen again."}});
}

// A paying term that an age past lastLimitedPayAge takes away.
std::string payingTermGone(const Option& gone, const Option& now) {
    // One reason is enough here, because the only list with a condition is the one for ages up to
    // lastLimitedPayAge. Another condition on the lists would need its own message.
    return takenAway(gone.shown().text() + " is for entry ages up to " + plainText(lastLimitedPayAge),
                     "premium-paying term", now.shown().text());
}

// The plan option affects the price only through returnsPremiums, which is looked up from the
// option's text at each quote.
Quote result() {
    const Cover cover{.lives = whole(MyGlobals.CurrentAge),
                      .payingTerm = whole(MyGlobals.QNP_PPT2),
                      .policyTerm = whole(MyGlobals.QNP_PolicyTerm),
                      .sum = MyGlobals.QNP_SumAssured,
                      .returnsPremiums = returnsPremiums(MyGlobals.QNP_WhichOption.text())};
    return coverQuote(price(cover), addlRiderOn(cover));
}

}  // namespace

void qnpPage(Form& form) {
    form.info("Key features", QNP_KeyFeaturesPop_MC_338(), keyFeatures);
    form.info("Disclaimer", TovraPlus_DisclaimerPop_MC_353(), disclaimer);
    form.info("FAQ", QNP_FaqPop_MC_339(), faq);

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Plan option", QNP_PopUpOptions_mc_344());
    // The second list has no condition, so it takes over as soon as the age passes
    // lastLimitedPayAge. A paying term that it lacks is then dropped with the message above.
    form.choice("Premium-paying term", {{PopUpTovraPlusAge65PPT_mc_345(), ageUpTo(lastLimitedPayAge)},
                                        {PopUpTovraPlusAge70PPT_mc_346()}})
        .opens("10 Pay")
        .saysWhenDropped("errorMsg_txt", payingTermGone);
    // The upper bound moves with the age, so it is a rule and not a constant. Were coverEndAge 75
    // and longestTerm 40, age 30 would allow 40 years, since 45 is above the limit, and age 50
    // would allow 25.
    form.rule([] { MyGlobals.PT_Max = smaller(coverEndAge - MyGlobals.CurrentAge, longestTerm); });
    form.slider("Policy term", TovraPlusSliderPolicyTerm_MC_347()).opens(openingPolicyTerm);
    // Under regular pay the number of premiums is the policy term, so QNP_PPT2 must change
    // whenever the term does. Otherwise the price would rest on the paying term from before.
    form.rule([] { MyGlobals.QNP_PPT2 = MyGlobals.QNP_PolicyTerm; }).when(is(MyGlobals.QNP_PPT, "Regular"));
    form.stepper("Sum assured", Stepper_TovraPlusSumAssured_MC_341())
        .opens(openingCover)
        .into(MyGlobals.QNP_SumAssured);
    // The ceiling is a field of the record, so it can change with the policy, unlike the fixed
    // limits of the age slider. All the fields named here must be those that result prices.
    addAddlRider(
        form, {.pick = QNP_PopUpRider_mc_349(),
               .amount = Stepper_TovraPlusRiderSumAssured_MC_351(),
               .operations = {Operation::cal_QNP_RSA, Operation::selectQNPADDL, Operation::Chk_ADDLQNP_Age},
               .drop = Operation::deSelectQNPADDL,
               .ceiling = MyGlobals.QNP_Rider_SAMax,
               .baseSum = MyGlobals.QNP_SumAssured,
               .policyTerm = MyGlobals.QNP_PolicyTerm});
    form.sell(result);
}

}  // namespace kavozel
