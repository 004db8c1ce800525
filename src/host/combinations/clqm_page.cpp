// The screen that WVS and TRN share. Both pay the whole budget back; they differ in what the rest buys.
#include "combinations/clqm.hpp"
#include "host/combinations/budget.hpp"
#include "host/combinations/combination.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr int incomeYears = 20;
constexpr int fundTerm = 20;
constexpr int capitalInstalments = 10;
// A budget of 200000 gives 20000 a year to the legacy policy.
constexpr double legacyShare = 0.1;
constexpr int lastLegacyAge = 100;

int age() { return whole(MyGlobals.CLQM_Age); }
int payingTerm() { return clqm::payingYears(MyGlobals.PayFor.text()); }

// The caller's capitalDue completes the sentence "everything paid in comes back ...", so it has to
// be a phrase such as "after 20 years". The last section tells what the rest of the budget buys,
// which is where the two solutions differ.
Article keyFeatures(const std::string& capitalDue, Section rest) {
    return {"Key features",
            {{"The capital comes back",
              "One policy takes as much of the budget as it needs to guarantee that everything paid in comes "
              "back " +
                  capitalDue + ": as a lump sum, or as an income over the next " + years(capitalInstalments) +
                  ". " + incomeAfterTermOnDeath()},
             {"A legacy, if wanted", percent(legacyShare) +
                                         " of the budget can buy life cover that lasts up to " +
                                         ageText(lastLegacyAge) + "."},
             std::move(rest)}};
}

Article wvsFeatures() {
    return keyFeatures("when the income ends",
                       {"The rest buys an income",
                        "It is guaranteed for " + years(incomeYears) +
                            ", and is first paid a year after the premium-paying term has ended. " +
                            incomeAfterTermOnDeath()});
}

Article trnFeatures() {
    return keyFeatures(
        "after " + years(fundTerm),
        {"The rest goes into a fund", "A unit-linked policy pays out its fund after " + years(fundTerm) +
                                          ". What the fund will be worth is not guaranteed."});
}

Article screenConditions() {
    return conditions(
        "The budget is " + inWords(combos::leastBudget) + " a year or more, paid for " +
        listOf({plainText(clqm::payingPeriods[0].years), plainText(clqm::payingPeriods[1].years)}) +
        " years.");
}

// Adds the policies that both solutions have, and their lines. Returns what is left of the budget.
double addCapitalAndLegacy(Combination& combination, Quote& head, int capitalYear) {
    const double budget = MyGlobals.PremiumBudget;
    // The capital policy runs until capitalYear. A lump sum falls due in that year, and an income
    // starts in the year after it.
    Savings terms{age(), payingTerm(), capitalYear};
    // Everything paid in, over all policies and not just this one: 200000 a year for 10 years
    // makes 2000000. As an income that becomes 200000 a year for 10 years.
    double payment = budget * payingTerm();
    if (MyGlobals.ReturnCapital == "Income") {
        terms.income = {capitalYear + 1, capitalInstalments};
        payment /= capitalInstalments;
        head.lines.push_back({"Capital, years " + plainText(terms.income.firstYear) + " to " +
                                  plainText(terms.income.lastYear()),
                              rupees(payment) + " a year"});
    } else {
        // The terms state the maturity in units of the benefit, and the payment passed to
        // savingsFromBenefit gives its size.
        terms.maturity = 1;
        head.lines.push_back({"Capital, in year " + plainText(capitalYear), rupees(payment)});
    }
    // The benefit is fixed here and the premium follows from it, the reverse of the income and
    // fund policies, which get whatever premium is left.
    combination.add(savingsFromBenefit(terms, payment), "Capital policy");

    if (MyGlobals.Legacy == "Yes") {
        // The policy term is what remains until the last age, so entry at 40 gives 60 years of
        // cover.
        const CoverPolicy legacy =
            coverFromPremium(age(), payingTerm(), lastLegacyAge - age(), legacyShare * budget);
        combination.add(legacy, "Legacy policy");
        // Goes in front of the capital line because quote() puts these lines straight after "Life
        // cover", and "Of it" refers to that line.
        head.lines.insert(head.lines.begin(), {"Of it, legacy cover", rupees(legacy.terms.sum)});
    }
    // Subtracts the premiums as priced, not the shares intended, so that differences from rounding
    // end up in the remaining policy and the budget is spent in full. This needs both policies
    // above to have been added already.
    return budget - combination.premium();
}

Quote wvsResult() {
    // With 10 years of premiums the income runs from year 11 to year 30. The capital is due in
    // that last year, or from year 31 to 40 if it is taken as an income.
    const Income income{payingTerm() + 1, incomeYears};
    Combination combination(age());
    Quote head{"Guaranteed yearly income"};
    const double rest = addCapitalAndLegacy(combination, head, income.lastYear());
    // The policy term equals the paying term, so the income starts in the year after the policy
    // term ends.
    const SavingsPolicy policy = savingsFromPremium({age(), payingTerm(), payingTerm(), income}, rest);
    combination.add(policy, "Income policy");
    head.figures = {{policy.benefit, inYears(income.firstYear, income.lastYear())}};
    return combination.quote(head);
}

Quote trnResult() {
    Combination combination(age());
    Quote head{"Capital and fund together"};
    // The capital falls due in the year in which the fund is paid out, whatever the paying term.
    const double rest = addCapitalAndLegacy(combination, head, fundTerm);
    combination.add(fundFromPremium(age(), payingTerm(), fundTerm, rest), "Fund policy");
    // Has to follow the last add(), as these figures include the fund's projected value.
    head.figures = combination.receivedInAll();
    return combination.quote(head);
}

void sharedScreen(Form& form, const char* solution) {
    MyGlobals.WVS_TRN = solution;
    form.info("Conditions", Combo_ConditionPop_MC_944(), screenConditions);
    form.info("Disclaimer", Combo_DisclaimerPop_MC_937(), disclaimer);

    MyGlobals.AgeMin = combos::youngest;
    // For entry ages of 18 to 55 the width is 37.
    MyGlobals.AgeMax = combos::oldest - combos::youngest;  // this slider takes it as a width
    form.slider("Entry age", SliderComboWVSTRN_Age_mc_922()).opens(customerAge()).into(MyGlobals.CurrentAge);
    addBudget(form, SliderAnnualBudget_mc_923());
    form.choice("Premium-paying term", CLQM_Pay_PopUp_MC_925()).opens("10 Years");
    form.choice("Return of capital", CLQM_Return_PopUp_MC_927());
    form.choice("Leave a legacy", CLQM_Legacy_PopUp_MC_928());
}

}  // namespace

void wvsPage(Form& form) {
    form.info("Key features", CLQM_KeyFeaturesPop_MC_920(), wvsFeatures);
    sharedScreen(form, "WVS");
    form.sell(wvsResult);
}

void trnPage(Form& form) {
    form.info("Key features", TRN_KeyFeaturesPop_MC_921(), trnFeatures);
    sharedScreen(form, "TRN");
    form.sell(trnResult);
}

}  // namespace kavozel
