/*
 * Splits one yearly budget between a fixed-term income and a lifelong one that follows it, so that
 * both pay the same amount a year. The screen's inputs go into the record, from which result()
 * takes the age and budget. It first finds the income that the budget can buy from both policies
 * together, then prices the two and adds them to a combination, which completes the quote.
 */
#include "combinations/elr.hpp"
#include "combinations/fnw.hpp"
#include "host/combinations/budget.hpp"
#include "host/combinations/combination.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

using elr::lastIncomeAge;
using elr::payingTerm;
constexpr Income earlyIncome{payingTerm + 1, elr::incomeYears};

Article keyFeatures() {
    return {
        "Key features",
        {{"One budget, two policies", "A budget of " + rupees(fnw::leastBudget) +
                                          " a year or more, paid for " + years(payingTerm) + ". " +
                                          combinationAges()},
         {"First a fixed-term income", "One policy pays " +
                                           inYears(earlyIncome.firstYear, earlyIncome.lastYear()) + ". " +
                                           incomeAfterTermOnDeath()},
         {"Then a lifelong income", "The other takes over, and pays for as long as the life assured lives, " +
                                        upToAge(lastIncomeAge) + "."},
         {"No step between them", "The budget is split so that both pay the same amount a year."}}};
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    const int handover = earlyIncome.lastYear();
    const Savings early{age, payingTerm, payingTerm, earlyIncome};
    // This policy runs until the last year of the early income and pays from the next, so there is
    // neither a gap nor an overlap. Its income lasts for the years left until the last age: if the
    // handover were in year 20 and the last age 100, entry at 40 would leave 40 years.
    const Savings late{age,
                       payingTerm,
                       handover,
                       {.firstYear = handover + 1, .years = lastIncomeAge - age - handover, .forLife = true}};
    // Each unit of yearly income costs the sum of both rates. If they were 4 and 6, a budget of
    // 200000 would buy 20000 a year from each policy.
    const double income =
        nearest(MyGlobals.PremiumBudget / (premiumPerBenefit(early) + premiumPerBenefit(late)));

    Combination combination(age);
    // The lifelong policy takes what is left, so that the whole budget is spent.
    const SavingsPolicy fixedTerm = savingsFromBenefit(early, income);
    combination.add(fixedTerm, "Fixed-term policy");
    // Rounding the income can leave the two premiums slightly off the budget. This policy is given
    // both the remaining premium and the same income, so the difference shows in its premium and
    // not as a step in the income.
    combination.add(savingsPaying(late, MyGlobals.PremiumBudget - fixedTerm.premium, income),
                    "Lifelong policy");
    return combination.quote({.caption = "Guaranteed yearly income",
                              .figures = {{income, "from " + ageText(age + earlyIncome.firstYear) +
                                                       ", for life " + upToAge(lastIncomeAge)}},
                              .lines = {{"Lifelong policy pays from", ageText(age + handover + 1)}}});
}

}  // namespace

void elrPage(Form& form) {
    form.info("Key features", ELR_KeyFeaturesPop_MC_1242(), keyFeatures);
    form.info("Disclaimer", Combo_ELR_DisclaimerPop_MC_1244(), disclaimer);

    form.slider("Entry age", hostAgeSlider(combos::youngest, combos::oldest)).opens(customerAge());
    addBudget(form, SliderRQS_AnnualBudget_mc_955());
    // The paying term is fixed, so it gets a row but no control to change it.
    form.term("Premium-paying term", "PayFor_txt", payingTerm);
    form.sell(result);
}

}  // namespace kavozel
