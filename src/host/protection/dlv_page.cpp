/*
 * Builds the form of a term plan whose paying term comes either from a fixed list or from a
 * slider. DLV_WhichOption decides between them: standard terms bring the list and a notice when an
 * option is lost with age, while the other way brings a rule that sets the bounds, and the slider.
 * Both ways meet again at the policy term, the sum assured and the rider. The quote then prices
 * one Cover, built from the shared state, and adds the rider on that same Cover.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/addl_rider.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/dlv.hpp"
#include "protection/dlv_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

// This text and the next are the options of the way of paying and also the values its conditions
// test, so each pair must go on using the same constant.
constexpr const char* standardTerms = "Standard terms";
constexpr const char* ownTerm = "Any number of years";
using namespace dlv;

// The ages and terms in the text are worked out from the rule constants, so they follow a change
// of the rules. If payUntilAge is 60 and shortestLimitedPay is 5, the text names 55 as the last
// entry age for paying until 60.
Article keyFeatures() {
    return {
        "Key features",
        {levelCoverFeature(fromTo(youngest, oldest), upToAge(coverEndAge)),
         {"Standard terms", "Pay once, or for " + listOf(limitedPayingTerms) +
                                " years. For entry ages up to " +
                                plainText(payUntilAge - shortestLimitedPay) + " you can also pay until " +
                                ageText(payUntilAge) + ", and for those up to " +
                                plainText(lastRegularPayAge) + " throughout the term."},
         {"Any number of years", "Or pay for any term from " + fromTo(shortestLimitedPay, longestLimitedPay) +
                                     " years. Cover then lasts at least a year longer than the premiums."},
         addlRiderFeature()}};
}

Article faq() {
    return questions({whatTermCoverPays(),
                      {"Is anything paid on survival?",
                       "No. The cover ends with the term, and no premiums are paid back."},
                      {"How long can cover last?", "Up to " + ageText(coverEndAge) +
                                                       ", and with single or regular pay for no more than " +
                                                       years(longestRegularOrSingleTerm) + "."},
                      {"Why was the rider removed?",
                       "It cannot go with single pay. A new sum assured also changes the policy on which it "
                       "rests, so it has to be chosen again."}});
}

// Paying until 60 would be over too soon at the later ages.
bool paysLongEnough() { return MyGlobals.DLV_PPT == singlePay || MyGlobals.PPT2 >= shortestLimitedPay; }

// Throughout the term is for the younger ages, and until payUntilAge for those who would still pay for
// shortestLimitedPay years or more.
std::string payingTermGone(const Option& gone, const Option& now) {
    // Each of the two options has its own last entry age. Anything other than regular pay is taken
    // to be the term that ends at payUntilAge, so a further option that can be dropped would need
    // a case of its own.
    const int lastAge =
        gone.storedValue() == regularPay ? lastRegularPayAge : payUntilAge - shortestLimitedPay;
    const std::string because = gone.shown().text() + " is for entry ages up to " + plainText(lastAge);
    // Paying throughout, the policy term was the paying term, and it is now a term of its own.
    if (gone.storedValue() != regularPay)
        return takenAway(because, "premium-paying term", now.shown().text());
    // Two changes are reported here, since the customer loses the paying term and also sees a
    // different policy term.
    return takenAway(
        because, {{"premium-paying term", now.shown().text()}, {"policy term", years(MyGlobals.PolicyTerm)}});
}

// Marks the plan as limited pay, so that the tests for single and regular pay further down the
// form both fail. The policy may run until coverEndAge, and premiums must stop at least a year
// before the longest term ends. If coverEndAge is 85, an entry age of 40 gives a PT_Max of 45 and
// a MaxPPT of 44, or longestLimitedPay if that is less.
void boundOwnTerm() {
    MyGlobals.DLV_PPT = limitedPay;
    MyGlobals.PT_Max = coverEndAge - MyGlobals.CurrentAge;
    MyGlobals.MinPPT = shortestLimitedPay;
    MyGlobals.MaxPPT = smaller(MyGlobals.PT_Max - 1, longestLimitedPay);
}

Quote result() {
    // The rider is worked out from the same Cover as the base plan, so the two cannot differ in
    // age or terms.
    const Cover cover = termCover(MyGlobals.DLV_SumAssured);
    return coverQuote(price(cover), addlRiderOn(cover));
}

}  // namespace

void dlvPage(Form& form) {
    form.info("Key features", DLV_KeyFeaturesPop_MC_360(), keyFeatures);
    form.info("Disclaimer", DLV_DisclaimerPop_MC_372(), disclaimer);
    form.info("FAQ", DLV_FaqPop_MC_361(), faq);
    form.state("Whole_Life_YN_mc");

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Way of paying",
                choiceOf("WayOfPaying_txt", MyGlobals.DLV_WhichOption, {standardTerms, ownTerm}));
    // The first list holds up to lastRegularPayAge and the second has no condition, so it serves
    // the later ages. An option must also pass paysLongEnough, which tests PPT2 but lets single
    // pay through, whose one year would otherwise fail.
    form.choice("Premium-paying term",
                {{PopUpDLV_PPT_mc_368(), ageUpTo(lastRegularPayAge)}, {PopUpDLV_PPT2_mc_369()}})
        .opens("10 Pay")
        .provided(paysLongEnough)
        .saysWhenDropped("errorMsg_txt", payingTermGone)
        .when(is(MyGlobals.DLV_WhichOption, standardTerms));
    // The condition is the opposite of the list's above, so the rule does not overwrite DLV_PPT
    // while the customer picks from the list.
    form.rule(boundOwnTerm).when(is(MyGlobals.DLV_WhichOption, ownTerm));
    form.slider("Premium-paying term", DLVSliderPPT_MC_370())
        .opens(15)
        .when(is(MyGlobals.DLV_WhichOption, ownTerm));
    form.slider("Policy term", DLVSliderPolicyTerm_MC_364())
        .opens(openingPolicyTerm)
        .inPanel("DLVPolicyTerm_mc");
    // Under regular pay premiums last as long as the cover, so the paying term has to move with
    // the policy term.
    followPolicyTerm(form, is(MyGlobals.DLV_PPT, regularPay));
    form.stepper("Sum assured", Stepper_DLVSumAssured_MC_367())
        .opens(openingCover)
        .into(MyGlobals.DLV_SumAssured);
    // The sum assured and the single-pay condition go in because the rider depends on both: it
    // rests on the base sum, and it cannot go with single pay.
    addAddlRider(
        form, {.pick = DLV_PopUpRider_mc_366(),
               .amount = Stepper_DlvRiderSumAssured_MC_365(),
               .operations = {Operation::Cal_DLV_RSA, Operation::DLVselectADDL, Operation::DLVChk_ADDL_Age},
               .drop = Operation::DLVdeSelectADDL,
               .ceiling = MyGlobals.DLV_Rider_SAMax,
               .baseSum = MyGlobals.DLV_SumAssured,
               .paysOnce = is(MyGlobals.DLV_PPT, singlePay)});
    form.sell(result);
}

}  // namespace kavozel
