/*
 * Shares one budget between a guaranteed savings policy and a unit-linked fund, and builds the
 * page that sells the pair. The plan option decides whether the savings policy pays a yearly
 * income or one sum at the end, while the fund is set up the same way in both cases. result()
 * takes the age, terms, option and budget from MyGlobals, prices the guarantee first and puts what
 * is left of the budget into the fund.
 */
#include "combinations/clqm.hpp"
#include "combinations/pxs.hpp"
#include "host/combinations/budget.hpp"
#include "host/combinations/combination.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr double guaranteedShare = 0.6;

// These two rely on the order of pxs::planOptions: the lump-sum option first, the early one
// second. Only the page's texts use them; result() finds the chosen option by its text.
const pxs::PlanOption& lumpSum = pxs::planOptions[0];
const pxs::PlanOption& early = pxs::planOptions[1];

Article keyFeatures() {
    return {"Key features",
            {{"One budget, two policies", "The budget is paid for " + years(pxs::payingTerm) + ". " +
                                              percent(guaranteedShare) +
                                              " of it buys a guaranteed savings policy. The rest goes into a "
                                              "unit-linked fund, whose value is not guaranteed."},
             {"Lumpsum Benefit", "Both policies pay out after " + years(lumpSum.policyTerm) + "."},
             {"Early Benefit",
              "The savings policy pays an income in years " + fromTo(pxs::payingTerm + 1, early.policyTerm) +
                  ", and the fund is paid out with the last of it. " + incomeDuringTermOnDeath()}}};
}

Article pageConditions() {
    return conditions("The budget is " + inWords(combos::leastBudget) + " a year or more, paid for " +
                      years(pxs::payingTerm) + ". The policy term is " +
                      listOf({plainText(early.policyTerm), plainText(lumpSum.policyTerm)}) + " years.");
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    const int payingTerm = whole(MyGlobals.PPT2);
    const int policyTerm = whole(MyGlobals.PT);
    const bool paysIncome = !pxs::planOptionOf(MyGlobals.PXS_PlanOption.text()).paysLumpSum;
    // The savings policy pays either an income or a maturity sum, never both. With 5 premiums and
    // a policy term of 15, the income option gives 10 years of income from year 6 to year 15 and a
    // maturity share of 0; the other option gives an empty income and a share of 1.
    const Savings terms{age, payingTerm, policyTerm,
                        paysIncome ? Income{payingTerm + 1, policyTerm - payingTerm} : Income{},
                        paysIncome ? 0.0 : 1.0};
    // With a budget of 100,000 the guarantee is asked for 60,000. The fund below gets the budget
    // less the premium that this policy really has.
    const SavingsPolicy guaranteed = savingsFromPremium(terms, guaranteedShare * MyGlobals.PremiumBudget);

    Combination combination(age);
    combination.add(guaranteed, "Savings policy");
    combination.add(
        fundFromPremium(age, payingTerm, policyTerm, MyGlobals.PremiumBudget - guaranteed.premium),
        "Fund policy");
    // The total comes from the combination, so both policies must have been added by now.
    Quote head{"Received in all, over " + years(policyTerm), combination.receivedInAll()};
    // The lump-sum option has no yearly income to show, so its quote goes without this line.
    if (paysIncome)
        head.lines = {{"Income, years " + plainText(terms.income.firstYear) + " to " + plainText(policyTerm),
                       rupees(guaranteed.benefit) + " a year"}};
    return combination.quote(head);
}

}  // namespace

void pxsPage(Form& form) {
    form.info("Key features", PXS_KeyFeaturesPop_MC_946(), keyFeatures);
    form.info("Conditions", ComboPXS_ConditionPop_MC_951(), pageConditions);
    form.info("Disclaimer", ComboPXS_DisclaimerPop_MC_950(), disclaimer);

    // The age bounds live in shared globals, so this page puts in its own before it adds the age
    // slider.
    MyGlobals.AgeMin = combos::youngest;
    MyGlobals.AgeMax = combos::oldest;
    form.slider("Entry age", SliderCombo_Age_mc_947()).opens(customerAge());
    addBudget(form, SliderAnnualBudget_mc_923());
    form.choice("Plan option", PXS_PlanOpt_PopUp_MC_948());
    form.readout("Terms", "PayFor_txt");
    form.footnote("TermsKey_txt");
    form.write("TermsKey_txt", "^ Premium-paying term    ^^ Policy term");
    form.sell(result);
}

}  // namespace kavozel
