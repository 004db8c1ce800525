/*
 * Splits one budget between a small term cover and a policy with a guaranteed income, and sets up
 * the page for it. Of the terms, the customer picks only the premium-paying one; deriveTerms()
 * turns it into the policy term and the income term in MyGlobals. result() reads all three back,
 * so the derivation has to run before a quote is made. The cover is priced first and the income
 * policy takes the rest of the budget.
 */
#include "combinations/clqm.hpp"
#include "combinations/jks.hpp"
#include "host/combinations/budget.hpp"
#include "host/combinations/combination.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "pricing/regular_income.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

constexpr double coverShare = 0.05;
constexpr int coverTerm = 20;

// The income starts the year after the policy term, which outlasts the premiums by a year.
void deriveTerms() {
    // With 10 premiums PT becomes 11. The length of the income is looked up by paying term, not
    // computed from it.
    MyGlobals.PT = MyGlobals.PPT2 + 1;
    MyGlobals.IncomeTerm = jks::payingTermOf(MyGlobals.PPT2).incomeYears;
}

// The 2 added here follows from deriveTerms(): 10 premiums give a policy term of 11 years, so the
// first income falls in year 12. The two must change together.
std::string incomeAfter(const jks::PayingTerm& term) {
    return "for " + years(term.incomeYears) + " from year " + plainText(term.years + 2) + " after " +
           plainText(term.years) + " premiums";
}

Article keyFeatures() {
    // This binding compiles only while jks::payingTerms has exactly two entries, and the names
    // hold only while the shorter term comes first.
    const auto& [shorter, longer] = jks::payingTerms;
    return {
        "Key features",
        {{"One budget, two policies",
          "A budget of " + inWords(combos::leastBudget) + " a year or more, paid for " +
              listOf({plainText(shorter.years), plainText(longer.years)}) + " years. " + combinationAges()},
         {"Term cover", percent(coverShare) + " of the budget buys life cover for " + years(coverTerm) + "."},
         {"A guaranteed income",
          "The rest buys an income: " + incomeAfter(shorter) + ", or " + incomeAfter(longer) +
              ". This policy's premiums come back with the last payment. " + incomeAfterTermOnDeath()}}};
}

Article note() {
    return {"Note",
            {{"The life cover changes",
              "The result shows the cover of both policies together at the start. The income policy's part "
              "ends with its policy term, and the term cover after " +
                  years(coverTerm) + "."},
             {"The income does not",
              "Once the policy term has ended, the income is paid in full whether or not the life assured "
              "survives."}}};
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    const int payingTerm = whole(MyGlobals.PPT2);
    const Savings terms = regularIncome(age, payingTerm, whole(MyGlobals.PT), whole(MyGlobals.IncomeTerm));
    const CoverPolicy cover =
        coverFromPremium(age, payingTerm, coverTerm, coverShare * MyGlobals.PremiumBudget);
    // With a budget of 200,000 the cover is asked for 10,000. If it comes back at that premium,
    // the income policy is bought for 190,000.
    const SavingsPolicy income = savingsFromPremium(terms, MyGlobals.PremiumBudget - cover.premium);

    Combination combination(age);
    combination.add(income, "Income policy");
    combination.add(cover, "Term policy");
    // The sum returned counts the income policy's premiums alone; what the term cover costs does
    // not come back.
    return combination.quote(
        {.caption = "Guaranteed yearly income",
         .figures = {{income.benefit, inYears(terms.income.firstYear, terms.income.lastYear())}},
         .lines = {{"Of it, term cover", rupees(cover.terms.sum)},
                   {"Returned at the end", rupees(income.premium * payingTerm)}}});
}

}  // namespace

void jksPage(Form& form) {
    form.info("Key features", JKS_KeyFeaturesPop_MC_1246(), keyFeatures);
    form.info("Note", Combo_NotePop_JKS_MC_1250(), note);
    form.info("Disclaimer", Combo_JKS_DisclaimerPop_MC_1249(), disclaimer);

    form.slider("Entry age", hostAgeSlider(combos::youngest, combos::oldest)).opens(customerAge());
    addBudget(form, SliderAnnualBudget_mc_923());
    form.choice("Premium-paying term", PopUpJKS_PPT_6_10_MC_1248()).opens(10).unit("years");
    // Both terms are passed as functions, so that they can be read afresh after another paying
    // term is chosen.
    form.term("Policy term", "PolicyTerm_txt", [] { return MyGlobals.PT; });
    form.term("Income term", "IncomeTerm_txt", [] { return MyGlobals.IncomeTerm; });
    form.on(Operation::PPT_PT_IT, deriveTerms);
    form.sell(result);
}

}  // namespace kavozel
