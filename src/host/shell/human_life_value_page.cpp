/*
 * Values the customer's income up to retirement and takes off the cover already held. The controls
 * put income and cover into MyGlobals, and result() reads them back together with the age. It also
 * stores the further cover needed in Recommended_Sum_Assured, a field that the protection page's
 * result() writes too, so the value there belongs to whichever of the two was priced last.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/shell/pages.hpp"
#include "pricing/basis.hpp"
#include "pricing/needs.hpp"
#include "shell/needs.hpp"

namespace kavozel {
namespace {

Article explanation() {
    return {
        "Human life value",
        {{"What it is", "The sum that would replace the customer's income from today until retirement at " +
                            plainText(basis::retirementAge) + "."},
         {"How it is worked out",
          "Each year's income is weighted by the chance of living to earn it, and discounted at " +
              percent(basis::interest) + " a year. The sum assured already held is taken off."}}};
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    const double value = nearest(humanLifeValue(MyGlobals.HLV_Annualised_Income, age));
    // Cover above the value counts as no need, not a negative one: a value of 6000000 with
    // 10000000 held gives 0. The subtraction uses the rounded value, so the lines shown add up to
    // the figure above them.
    MyGlobals.Recommended_Sum_Assured = larger(0, value - MyGlobals.Lifecover);
    return {.caption = "Human life value",
            .figures = {{value, "income up to " + ageText(basis::retirementAge)}},
            .lines = {{"Working years left", years(basis::retirementAge - age)},
                      {"Sum assured held", rupees(MyGlobals.Lifecover)},
                      {"Further cover needed", rupees(MyGlobals.Recommended_Sum_Assured)}}};
}

}  // namespace

void humanLifeValuePage(Form& form) {
    form.info("How it works", HLV_ToolTipPop_MC_121(), explanation);
    form.info("Disclaimer", HLV_DisclaimerPop_MC_202(), disclaimer);
    form.info("Terms", HLV_TermsPop_MC_207(), termsOfUse);

    // Stopping one year short of retirement leaves at least one working year to value.
    addNeedsAge(form, basis::retirementAge - 1);
    form.stepper("Annual income", Stepper_HLVAnnualIncome_MC_196())
        .opens(asBefore(MyGlobals.HLV_Annualised_Income, 1000000))
        .into(MyGlobals.HLV_Annualised_Income);
    form.stepper("Sum assured held", Stepper_HLVSumAssured_MC_199())
        .opens(asBefore(MyGlobals.Lifecover, 1000000))
        .into(MyGlobals.Lifecover);

    form.price(result);
    form.leadsTo("See the recommendation", "Recommendation");
}

}  // namespace kavozel
