/*
 * Turns a share of a yearly budget into a priced policy, and holds the input row and wording that
 * the budget-splitting screens have in common.
 */
#include "host/combinations/budget.hpp"

#include "host/kit/wording.hpp"

namespace kavozel {

void addBudget(Form& form, Stepper stepper) {
    form.stepper("Annual budget", std::move(stepper)).opens(200000).into(MyGlobals.PremiumBudget);
}

CoverPolicy coverFromPremium(int age, int payingTerm, int policyTerm, double premium) {
    // The sum assured is worked out from the premium and rounded, and the policy is then priced
    // from that sum. Its premium can therefore differ a little from the share asked for, so
    // callers should read it from the result.
    return price(
        Cover{age, payingTerm, policyTerm, nearest(premium * coverMultiple(age, payingTerm, policyTerm))});
}

Fund fundFromPremium(int age, int payingTerm, int policyTerm, double premium) {
    return {age, payingTerm, policyTerm, premium, basis::annualPremiumCover * premium};
}

std::string combinationAges() { return "Entry ages are " + fromTo(combos::youngest, combos::oldest) + "."; }

Article conditions(const std::string& terms) {
    return {"Conditions",
            {{"Ages and terms", combinationAges() + " " + terms},
             {"Premiums",
              "The budget is the yearly premium of all the policies together. The figures hold only if every "
              "premium of every policy is paid, at the start of the year in which it is due."}}};
}

}  // namespace kavozel
