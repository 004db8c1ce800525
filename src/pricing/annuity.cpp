#include "pricing/annuity.hpp"

#include <algorithm>
#include <cmath>

namespace kavozel {
namespace {

// The last policy year that anybody can live through.
int lastYearOf(const Lives& lives) {
    int years = 0;
    while (lives.inForce(years + 1) > 0) ++years;
    return years;
}

Flows flowsOf(const Annuity& annuity, double premium, double income) {
    Flows flows(lastYearOf(annuity.lives) + 1);
    double paid = 0;
    double added = 0;
    int number = 0;
    for (Year& year : flows) {
        if (++number <= annuity.payingTerm) paid += year.premium = premium;
        if (number <= annuity.deferment) {
            added += annuity.addition * paid;
        } else {
            year.onSurvival = income;
        }
        if (annuity.returnsPrice) year.onDeath = paid + added;
    }
    return flows;
}

// The income of a year that a premium of 1 buys.
double fairRate(const Annuity& annuity) {
    // An annuity that is paid for over the years is a pension, with a pension's expenses.
    const double expenses = annuity.payingTerm == 1 ? basis::annuityExpenses : basis::savingsExpenses;
    const PresentValues withoutIncome = presentValues(flowsOf(annuity, 1, 0), annuity.lives);
    const double incomeOfOne = presentValues(flowsOf(annuity, 0, 1), annuity.lives).benefits;
    const double left = (1 - expenses) * withoutIncome.premiums - withoutIncome.benefits;
    return annuity.instalments.factor * left / incomeOfOne;
}

// A much older second life does little but put off the return of the price, which would raise a deferred
// annuity by a hair. Two lives never get more than either would alone.
double rateOf(Annuity annuity) {
    double rate = fairRate(annuity);
    if (const auto second = annuity.lives.secondAge()) {
        for (const int age : {annuity.lives.age(), *second}) {
            annuity.lives = age;
            rate = std::min(rate, fairRate(annuity));
        }
    }
    return rate;
}

// A year's income of whole payments: each payment is rounded, and the year's is their sum.
double wholePayments(double income, const Instalments& instalments) {
    return std::round(income / instalments.perYear) * instalments.perYear;
}

}  // namespace

AnnuityPolicy annuityFromPremium(const Annuity& annuity, double premium) {
    const double income = wholePayments(premium * rateOf(annuity), annuity.instalments);
    return {annuity, premium, income, flowsOf(annuity, premium, income)};
}

AnnuityPolicy annuityFromIncome(const Annuity& annuity, double income) {
    // What is charged is whole rupees, and so is each payment, so that totals are sums of what is shown.
    const double paid = wholePayments(income, annuity.instalments);
    const double premium = std::round(paid / rateOf(annuity));
    return {annuity, premium, paid, flowsOf(annuity, premium, paid)};
}

Savings savingsForLifeIncome(const Lives& lives, int payingTerm, int policyTerm) {
    return {lives,
            payingTerm,
            policyTerm,
            {.firstYear = policyTerm + 1, .years = lastYearOf(lives) - policyTerm, .forLife = true}};
}

AnnuityPolicy asAnnuity(const SavingsPolicy& policy, Instalments instalments) {
    const Savings& terms = policy.terms;
    const double income = wholePayments(policy.benefit * instalments.factor, instalments);
    Flows flows = policy.flows;
    // The income is level, and all that a survivor gets.
    for (Year& year : flows) year.onSurvival = year.onSurvival > 0 ? income : 0;
    return {{terms.lives, terms.payingTerm, terms.policyTerm, false, 0, instalments},
            std::round(policy.premium),
            income,
            flows};
}

}  // namespace kavozel
