/*
 * Sets up the page of a single-price annuity that starts at once or after a deferment, with or
 * without the price back on death. The chosen type steers the page: it decides whether the
 * deferment is covered, and result() takes from it what is priced. Ages, amounts and the final
 * calculation come from the shared annuity rows, while the articles draw their limits from the
 * rule constants.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/retirement/annuity_rows.hpp"
#include "host/retirement/pages.hpp"
#include "retirement/glm.hpp"

namespace kavozel {
namespace {

// Looks the type up again at each call, so conditions and pricing that go through it see the
// current choice.
const glm::AnnuityType& type() { return glm::typeOf(MyGlobals.GLM_TypePlan.text()); }
bool deferred() { return type().deferred; }

// One wording for the key features and the FAQ, built from the same two limits that the page's
// rule for Max_Def_Period uses.
std::string defermentRule() {
    return fromTo(1, annuities::longestSinglePayDeferment) + " years, until the first life is at most " +
           plainText(annuities::lastStartAge);
}

Article keyFeatures() {
    return {
        "Key features",
        {{"An income for life", "One purchase price buys a level annuity that is guaranteed for life."},
         {"Three types",
          "The immediate annuity starts at once and pays nothing on death. With return of the price (ROP), "
          "death pays the purchase price back. The deferred annuity has ROP too, and is put off for " +
              defermentRule() + "."},
         livesFeature(fromTo(glm::youngest, glm::oldest)),
         frequencyFeature()}};
}

Article faq() {
    return questions(
        {{"What is an annuity?", "A level income for life, bought with one payment: the purchase price."},
         {"When is the first payment?",
          "One year, half-year, quarter or month after the purchase, or after the deferment has ended."},
         {"What does ROP mean?",
          "Return of the purchase price on death. It leaves less to be paid as income, so the annuity is "
          "smaller."},
         {"What is paid on death?",
          "The purchase price under the two types with ROP, also during a deferment. Otherwise nothing."},
         {"How long can it be deferred?",
          "For " + defermentRule() + ". The longer the wait, the larger the annuity."},
         {"How does joint life work?",
          "The annuity goes on in full as long as either person is alive, so it is usually smaller than on "
          "one life. "
          "With ROP, the price is returned on the second death."},
         {"Why does age matter?",
          "An older person is expected to draw fewer payments, so each one is larger."},
         {"Does the frequency matter?", frequencyFeature().body},
         {"Can I start from the annuity?",
          "Yes. Start from a required annuity, and enter what the payments of a year should add up to. The "
          "result is the purchase price."},
         {"Can the annuity change?", "No. It is fixed at the purchase, and neither rises nor falls."}});
}

Quote result() {
    return annuityResult({.lives = annuitants(MyGlobals.GLM_Coverage == jointLife),
                          .deferment = deferred() ? whole(MyGlobals.Deferment) : 0,
                          .returnsPrice = type().returnsPrice});
}

}  // namespace

void glmPage(Form& form) {
    form.link("Nimbe", "NimPen");
    form.link("Halmoor", "HTPen");
    form.link("Halbrook", "HTRR");
    form.info("Key features", GLM_KeyFeaturesPop_MC_1072(), keyFeatures);
    form.info("Disclaimer", GLM_DisclaimerPop_MC_1105(), disclaimer);
    form.info("FAQ", GLM_FaqPop_MC_1075(), faq);
    form.footnote("ROP_mc");
    form.write("ROP_mc",
               "ROP: the purchase price is returned on death, and for two lives on the second death.");

    addFirstAge(form, SliderGLM_Age_mc_1091());
    addCoverage(form, PopUpGLMCoverage_MC_1094(), SliderGLM_2ndAge_mc_1092());
    form.choice("Annuity type", PopUpGLMTypePlan_MC_1101());
    // On this plan Max_Def_Period is the width of the range above 1 year.
    form.rule([] {
        // The smaller of the two limits holds, less the 1 year at which the range begins. With 6
        // years left and a higher plan limit this gives 5, so the range runs from 1 to 6 years.
        MyGlobals.Max_Def_Period = smaller(annuities::longestSinglePayDeferment, yearsLeftToDefer()) - 1;
    });
    // Stands below the rule that sets its range. The cover is on for types that are not deferred,
    // and result() then prices 0 years.
    form.slider("Deferment", SliderGLM_Deferment_mc_1097())
        .opens(5)
        .coveredBy(defermentCover, std::not_fn(deferred));
    // No condition for yearly payment is passed, so the page offers a purchase price and no annual
    // premium.
    addAmounts(form, PopUpAnnuityFrequency_MC_1103());
    form.sell(result);
}

}  // namespace kavozel
