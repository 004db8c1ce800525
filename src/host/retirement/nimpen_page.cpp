/*
 * Sets up the page of an immediate annuity for one purchase price, using the shared rows for input
 * and the shared pricing for the result.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/retirement/annuity_rows.hpp"
#include "host/retirement/pages.hpp"
#include "retirement/glm.hpp"
#include "retirement/nimpen.hpp"

namespace kavozel {
namespace {

Article keyFeatures() {
    return {
        "Key features",
        {{"An income for life",
          "One purchase price buys a level annuity that starts at once and is guaranteed for life. Nothing "
          "is paid on death."},
         livesFeature(fromTo(nimpen::youngest, nimpen::oldest)),
         frequencyFeature()}};
}

}  // namespace

void nimPenPage(Form& form) {
    form.info("Key features", NimPen_KeyFeaturesPop_MC_1106(), keyFeatures);
    form.info("Disclaimer", NimPen_DisclaimerPop_MC_1112(), disclaimer);

    addFirstAge(form, SliderNimPen_Age_mc_1107());
    addCoverage(form, PopUpNimPenCoverage_MC_1109(), SliderNimPen_2ndAge_mc_1108());
    addAmounts(form, PopUpAnnuityFrequency_MC_1103());
    // Passes the lives and nothing else, leaving deferment and return of the price at their
    // defaults. annuityResult adds the frequency and the amount.
    form.sell([] { return annuityResult({annuitants(MyGlobals.NimPen_Coverage == jointLife)}); });
}

}  // namespace kavozel
