/*
 * Builds the QN form, where the entry age and the plan option decide which sliders and lists are
 * on show, and prices the cover with its additional rider. When a change of age or plan option
 * takes a picked option away, optionGone or payingTermGone explains why and names what replaced
 * it. The choices land in the QN fields of MyGlobals, from which result builds one Cover for both
 * the base policy and the rider.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/addl_rider.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/qn.hpp"
#include "protection/qn_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

using namespace qn;

// Finds the plan by the text in the record at each call, so conditions built on it follow a new
// pick at once.
const PlanOption& planChosen() { return planOption(MyGlobals.QN_WhichOption.text()); }
bool coversToEndAge() { return planChosen().coversToEndAge; }

// Reads the term at the moment of the call, so it gives the new term only once the record holds
// it.
Now policyTermNow() { return {"policy term", years(MyGlobals.QN_PolicyTerm)}; }

// The options that an age past lastLimitedPayAge takes away, and the paying terms that it or one of those
// options does. Cover to coverEndAge fixes the policy term, so a change to or from it says the term too.
std::string optionGone(const Option& gone, const Option& now) {
    const std::string because =
        gone.shown().text() + " is for entry ages up to " + plainText(lastLimitedPayAge);
    // The question is asked of the option that went, by its stored text. planChosen would answer
    // for whatever the record holds now.
    if (!planOption(gone.storedValue().text()).coversToEndAge)
        return takenAway(because, "plan option", now.shown().text());
    return takenAway(because, {{"plan option", now.shown().text()}, policyTermNow()});
}

std::string payingTermGone(const Option& gone, const Option& now) {
    // Built on the first call and kept, as it serves only to look up which options the list has.
    static const Choice upToLimitedPayAge = PopUpTovraAge65PPT_mc_309();
    // Tested before the ages, because under these plan options the plan limits the paying terms
    // and an age would be the wrong reason. The policy term is named too, since the plan fixes it.
    if (coversToEndAge()) {
        return takenAway("Under " + std::string(planChosen().stored) + ", premiums are paid for " +
                             listOf(limitedPayingTerms) + " years",
                         {{"premium-paying term", now.shown().text()}, policyTermNow()});
    }
    // An option on the list for ages up to lastLimitedPayAge ends at that age. One missing from it
    // can only have come from the list for usual ages, so its limit is lastUsualAge.
    return takenAway(gone.shown().text() + " is for entry ages up to " +
                         plainText(listsLike(upToLimitedPayAge, gone) ? lastLimitedPayAge : lastUsualAge),
                     "premium-paying term", now.shown().text());
}

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature(fromTo(youngest, oldest), upToAge(coverEndAge)),
             {"Four options",
              "Option 1 is plain cover. Option 2 also returns the base premiums at the end of the term. "
              "Option 3 is plain cover " +
                  upToAge(coverEndAge) +
                  ", and Option 4 the same with the premiums returned. Options 3 and 4 are for entry ages " +
                  "up to " + plainText(lastLimitedPayAge) + "."},
             {"Paying", "For " + listOf(limitedPayingTerms) + " years, until " + ageText(payUntilAge) +
                            ", or throughout the term. The choice narrows after ages " +
                            plainText(lastUsualAge) + " and " + plainText(lastLimitedPayAge) + "."},
             addlRiderFeature()}};
}

Article faq() {
    return questions(
        {whatTermCoverPays(),
         {"Is anything paid on survival?",
          "Under Options 2 and 4, all the base premiums are paid back at the end of the term. Under Options "
          "1 and 3 nothing is."},
         {"How long can cover last?",
          "From " + fromTo(shortestTerm, longestTerm) + " years, but not beyond " + ageText(coverEndAge) +
              ". It lasts at least " + years(shortestTermPayingUntilAge) + " when premiums are paid for " +
              listOf(longerCoverPayingTerms) + " years or until " + ageText(payUntilAge) + "."},
         {"Why was the rider removed?",
          "A new option, premium-paying term or sum assured changes the policy on which the rider rests, so "
          "it has "
          "to be chosen again."}});
}

// The paying term comes from QN_PPT2, which holds a number, and not from QN_PPT, which can read
// "Regular". The rider is worked out on the same Cover as the base price, so age and terms can't
// differ between them.
Quote result() {
    const Cover cover{.lives = whole(MyGlobals.CurrentAge),
                      .payingTerm = whole(MyGlobals.QN_PPT2),
                      .policyTerm = whole(MyGlobals.QN_PolicyTerm),
                      .sum = MyGlobals.QN_SumAssured,
                      .returnsPremiums = planChosen().returnsPremiums};
    return coverQuote(price(cover), addlRiderOn(cover));
}

}  // namespace

void qnPage(Form& form) {
    form.info("Key features", QN_KeyFeaturesPop_MC_288(), keyFeatures);
    form.info("Disclaimer", Tovra_DisclaimerPop_MC_333(), disclaimer);
    form.info("FAQ", QN_FaqPop_MC_289(), faq);
    form.state("Whole_Life_YN_mc");

    // The age has to be in the record before the rows are built, because usualAge decides which of
    // the two age sliders is shown.
    MyGlobals.CurrentAge = customerAge();
    const Condition usualAge = ageUpTo(lastUsualAge);
    // The second slider starts one year after the first one's last age, so no age is missed or
    // offered twice. The button crosses that border by the smallest step: were lastUsualAge 50, it
    // would read "Over 50" at 35 and go to 51, and at 60 read "Up to 50" and go to 50.
    form.slider("Entry age",
                {{SliderInsuredAgeQN_QN_mc_297(), usualAge}, {hostAgeSlider(lastUsualAge + 1, oldest)}})
        .opens(MyGlobals.CurrentAge)
        .button(
            "AgeBand_BTN", [usualAge] { return (usualAge() ? "Over " : "Up to ") + plainText(lastUsualAge); },
            [usualAge] { MyGlobals.CurrentAge = usualAge() ? lastUsualAge + 1 : lastUsualAge; });
    form.choice("Plan option",
                {{QN_PopUpOptions_mc_303(), ageUpTo(lastLimitedPayAge)}, {QN_PopUpOptions2_mc_305()}})
        .saysWhenDropped("errorMsg_txt", optionGone);
    // The order matters, as several conditions can hold at once: a plan with cover to the end age
    // may be picked at a usual age, and its own list must win. The list without a condition takes
    // the ages that are left.
    form.choice("Premium-paying term", {{PopUpTovra51012PPT_mc_311(), coversToEndAge},
                                        {PopUpTovraAge50PPT_mc_308(), usualAge},
                                        {PopUpTovraAge65PPT_mc_309(), ageUpTo(lastLimitedPayAge)},
                                        {PopUpTovraAge70PPT_mc_310()}})
        .opens("10 Pay")
        .saysWhenDropped("errorMsg_txt", payingTermGone);
    form.slider("Policy term", TovraSliderPolicyTerm_MC_313())
        .opens(openingPolicyTerm)
        .inPanel("TovraPolicyTerm_mc");
    // Regular pay has no number of its own, so it takes the policy term's: moving that from 20 to
    // 25 moves QN_PPT2 as well. For other paying terms the rule stays out of the way.
    form.rule([] { MyGlobals.QN_PPT2 = MyGlobals.QN_PolicyTerm; }).when(is(MyGlobals.QN_PPT, "Regular"));
    form.stepper("Sum assured", Stepper_TovraSumAssured01_MC_299())
        .opens(openingCover)
        .into(MyGlobals.QN_SumAssured);
    // The widgets, operations and fields must all be QN's own. A field of another plan here would
    // tie the rider to a policy that this form doesn't sell.
    addAddlRider(form, {.pick = QN_PopUpRider_mc_316(),
                        .amount = Stepper_TovraRiderSumAssured02_MC_319(),
                        .operations = {Operation::Cal_RSA, Operation::selectADDL, Operation::Chk_ADDL_Age},
                        .drop = Operation::deSelectADDL,
                        .ceiling = MyGlobals.QN_Rider_SAMax,
                        .baseSum = MyGlobals.QN_SumAssured,
                        .policyTerm = MyGlobals.QN_PolicyTerm});
    form.sell(result);
}

}  // namespace kavozel
