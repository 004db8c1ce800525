#include "pricing/savings.hpp"

#include <algorithm>
#include <cmath>

namespace kavozel {
namespace {

double guaranteedRate(const Savings& savings) {
    return savings.participating ? basis::participatingInterest : basis::interest;
}

double investedShare(const Savings& savings) { return 1 - basis::savingsExpenses - savings.charge; }

double wantedCover(const Savings& savings) {
    if (savings.coverMultiple > 0) return savings.coverMultiple;
    return savings.payingTerm == 1 ? basis::singlePremiumCover : basis::annualPremiumCover;
}

double incomeIn(const SavingsPolicy& policy, int year) {
    const Income& income = policy.terms.income;
    if (year < income.firstYear || year > income.lastYear()) return 0;
    return policy.benefit * (1 + income.growth * (year - income.firstYear));
}

// Lays out the flows for the policy's premium and benefit, and follows its value through them.
// Returns what is left at the end, which is nothing when the benefit is right.
double project(SavingsPolicy& policy, double coverMultiple) {
    const Savings& terms = policy.terms;
    const Income& income = terms.income;
    const int years = std::max(terms.policyTerm, income.lastYear());
    policy.flows.assign(years, {});
    policy.values.resize(years);

    const double lostInterest = std::pow(1 + guaranteedRate(terms), income.early) - 1;
    double value = 0;
    double paid = 0;
    for (int number = 1; number <= years; ++number) {
        Year& year = policy.flows[number - 1];
        year.premium = number <= terms.payingTerm ? policy.premium : 0;
        paid += year.premium;
        const double payment = year.onSurvival = incomeIn(policy, number);
        if (number == terms.policyTerm) year.onSurvival += policy.maturitySum();
        if (number == years) year.onSurvival += terms.premiumsReturned * paid;

        value = (value + year.premium * investedShare(terms)) * (1 + guaranteedRate(terms));
        const bool covered = number <= terms.policyTerm;
        if (covered)
            year.onDeath = std::max({coverMultiple * policy.premium, basis::paidPremiumCover * paid, value});
        if (covered || income.forLife) {
            const double deaths = terms.lives.deathRate(number);
            value = (value - deaths * year.onDeath) / (1 - deaths);
        }
        policy.values[number - 1] = value -= year.onSurvival + payment * lostInterest;
    }
    return value;
}

// What is left falls as the benefit rises, in straight stretches, so a few secant steps find its zero.
void solveBenefit(SavingsPolicy& policy, double coverMultiple) {
    double lastBenefit = policy.benefit = 0;
    double lastLeft = project(policy, coverMultiple);
    policy.benefit = policy.premium;
    for (int step = 0; step < 60; ++step) {
        const double left = project(policy, coverMultiple);
        if (left == lastLeft) return;
        const double correction = left * (policy.benefit - lastBenefit) / (lastLeft - left);
        if (std::abs(correction) < 1e-12 * policy.premium) return;
        lastBenefit = policy.benefit;
        lastLeft = left;
        policy.benefit += correction;
    }
}

bool repays(const SavingsPolicy& policy) {
    return policy.benefit > 0 &&
           total(policy.flows, &Year::onSurvival) >= total(policy.flows, &Year::premium);
}

}  // namespace

SavingsPolicy savingsFromPremium(const Savings& savings, double premium) {
    checkTerm(savings.policyTerm);
    SavingsPolicy policy{savings, premium};
    double tooMuch = wantedCover(savings);
    solveBenefit(policy, tooMuch);
    if (repays(policy)) return policy;

    // At high ages the cover would eat into the savings: keep as much of it as a survivor can afford.
    double affordable = 0;
    for (int halving = 0; halving < 16; ++halving) {
        const double multiple = (affordable + tooMuch) / 2;
        solveBenefit(policy, multiple);
        (repays(policy) ? affordable : tooMuch) = multiple;
    }
    solveBenefit(policy, affordable);
    return policy;
}

SavingsPolicy savingsFromBenefit(const Savings& savings, double benefit) {
    return savingsFromPremium(savings, benefit / savingsFromPremium(savings, 1).benefit);
}

double survivorsReturn(const SavingsPolicy& policy) {
    double rate = survivorsReturn(policy.flows);
    // An early payment is worth more by the year's end, at the very rate that is sought: close in on it.
    for (int round = 0; policy.terms.income.early > 0 && round < 6; ++round) {
        Flows atYearEnds = policy.flows;
        const double gain = std::pow(1 + rate, policy.terms.income.early) - 1;
        for (int number = 0; Year & year : atYearEnds) year.onSurvival += gain * incomeIn(policy, ++number);
        rate = survivorsReturn(atYearEnds);
    }
    return rate;
}

std::vector<double> bonuses(const SavingsPolicy& policy, double rate, bool accumulated) {
    std::vector<double> paid(policy.flows.size());
    double pot = 0;
    for (std::size_t i = 0; i < paid.size(); ++i) {
        const double invested =
            (i > 0 ? policy.values[i - 1] : 0) + policy.flows[i].premium * investedShare(policy.terms);
        const double bonus = std::max(0.0, invested) * (rate - guaranteedRate(policy.terms));
        pot = pot * (1 + rate) + bonus;
        if (!accumulated) paid[i] = bonus * std::pow(1 + rate, -policy.terms.bonusEarly);
    }
    if (accumulated) paid.back() = pot;
    return paid;
}

double commutedValue(const SavingsPolicy& policy, double yearsElapsed) {
    const Savings& terms = policy.terms;
    const int past = static_cast<int>(yearsElapsed);
    double value = 0;
    for (int year = past + 1; year <= std::ssize(policy.flows); ++year) {
        const double chance =
            terms.income.forLife ? terms.lives.inForce(year) / terms.lives.inForce(past) : 1;
        value += chance * policy.flows[year - 1].onSurvival *
                 std::pow(1 + guaranteedRate(terms), yearsElapsed - year);
    }
    return value;
}

}  // namespace kavozel
