/*
 * Turns one yearly budget into two savings policies, one paying an income and the other a lump sum
 * with bonuses, and lays out the form that sells them. The choices made on the form reach the
 * calculation through MyGlobals, where result() reads the age and the budget. The constants at the
 * top feed both the key features text and the prices, so a change to one carries through to both.
 */
#include "combinations/fnw.hpp"
#include "host/combinations/budget.hpp"
#include "host/combinations/combination.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/picked_rider.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr int payingTerm = 12;
// Year 13 is the first without a premium. The second figure counts years of income, so the income
// runs from year 13 to year 27.
constexpr Income income{payingTerm + 1, 15};
constexpr int maturityYear = 20;
constexpr double incomeShare = 0.6;

Article keyFeatures() {
    return {
        "Key features",
        {{"One budget, two policies", "A budget of " + rupees(fnw::leastBudget) +
                                          " a year or more, paid for " + years(payingTerm) +
                                          ". Entry ages are " + fromTo(fnw::youngest, fnw::oldest) + "."},
         {"An income", percent(incomeShare) + " of the budget buys an income that is guaranteed " +
                           inYears(income.firstYear, income.lastYear()) + ". " + incomeAfterTermOnDeath()},
         {"A lump sum", "The rest buys a participating policy. After " + years(maturityYear) +
                            " it pays a guaranteed sum and its bonuses, which are not guaranteed."},
         {"Waiver of premium",
          "For a premium on top of the budget, the rider pays the remaining premiums of both policies if "
          "the proposer, aged " +
              fromTo(fnw::youngestProposer, fnw::oldestProposer) + " at entry, dies or is disabled."}}};
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    const double budget = MyGlobals.PremiumBudget;
    const SavingsPolicy incomePolicy =
        savingsFromPremium({age, payingTerm, payingTerm, income}, incomeShare * budget);
    // This policy is asked for what the income policy's own premium leaves of the budget, not for
    // a flat 40%, so the split still adds up if pricing returns a premium other than the one asked
    // for. With a budget of 100,000 and an income premium of 60,000, it gets 40,000.
    const SavingsPolicy lumpSumPolicy = savingsFromPremium({.lives = age,
                                                            .payingTerm = payingTerm,
                                                            .policyTerm = maturityYear,
                                                            .maturity = 1,
                                                            .participating = true},
                                                           budget - incomePolicy.premium);

    Combination combination(age);
    combination.add(incomePolicy, "Income policy");
    combination.add(lumpSumPolicy, "Lump-sum policy");
    // The waiver is worked out on the whole budget, which fits because both policies take premiums
    // for the same 12 years.
    return combination.quote(
        {.caption = "Guaranteed yearly income",
         .figures = {{incomePolicy.benefit, inYears(income.firstYear, income.lastYear())}},
         .lines = {{"Lump sum, in year " + plainText(maturityYear), rupees(lumpSumPolicy.maturitySum())}}},
        pickedWaiverOn(budget, payingTerm));
}

}  // namespace

void fnwPage(Form& form) {
    form.info("Key features", RQS_KeyFeaturesPop_MC_952(), keyFeatures);
    form.info("Disclaimer", Combo_SavingsDiscPop_MC_960(), disclaimer);

    form.slider("Entry age", SliderRQS_Age_mc_954()).opens(customerAge());
    addBudget(form, SliderRQS_AnnualBudget_mc_955());
    form.term("Premium-paying term", "PayFor_txt", payingTerm);
    // The rider gets the 20 years of the lump-sum policy as its policy term, although the income
    // policy's own policy term is 12.
    addPickedRider(form, {.picks = {{FNW_PopUpRider_mc_956()}},
                          .payingTerm = payingTerm,
                          .policyTerm = maturityYear,
                          .proposerAge = SliderFNWProposerAge_mc_957(),
                          .footnote = "RiderFullF_txt"});
    form.sell(result);
}

}  // namespace kavozel
