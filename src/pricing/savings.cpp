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

// While the benefit is being solved for, amounts are exact; once it is found, they are paid in whole rupees.
enum class Amounts { exact, whole };

double incomeIn(const SavingsPolicy& policy, int year, Amounts amounts = Amounts::exact) {
    const Income& income = policy.terms.income;
    if (year < income.firstYear || year > income.lastYear()) return 0;
    const double rise = amounts == Amounts::whole ? policy.rise() : policy.benefit * income.growth;
    return policy.benefit + rise * (year - income.firstYear);
}

// Lays out the flows for the policy's premium and benefit, and follows its value through them.
// Returns what is left at the end, which is nothing when the benefit is right.
double project(SavingsPolicy& policy, double coverMultiple, Amounts amounts = Amounts::exact) {
    const Savings& terms = policy.terms;
    const Income& income = terms.income;
    const int years = std::max(terms.policyTerm, income.lastYear());
    policy.flows.assign(years, {});
    policy.values.resize(years);
    const auto paidOut = [amounts](double amount) {
        return amounts == Amounts::whole ? std::round(amount) : amount;
    };

    const double lostInterest = std::pow(1 + guaranteedRate(terms), income.early) - 1;
    double value = 0;
    double paid = 0;
    for (int number = 1; number <= years; ++number) {
        Year& year = policy.flows[number - 1];
        year.premium = number <= terms.payingTerm ? policy.premium : 0;
        paid += year.premium;
        const double payment = year.onSurvival = paidOut(incomeIn(policy, number, amounts));
        if (number == terms.policyTerm) year.onSurvival += paidOut(policy.benefit * terms.maturity);
        if (number == years) year.onSurvival += paidOut(terms.premiumsReturned * paid);

        value = (value + year.premium * investedShare(terms)) * (1 + guaranteedRate(terms));
        const bool covered = number <= terms.policyTerm;
        // In the last year of a policy that pays nothing once its term has ended, its value is what it pays a
        // survivor at the end of that year. A death then pays just that, and not the few rupees more or less
        // that a rounded premium or benefit would leave in the value.
        const double held = number == years ? year.onSurvival : value;
        if (covered)
            year.onDeath = std::max({coverMultiple * policy.premium, basis::paidPremiumCover * paid, held});
        if (covered || income.forLife) {
            // The survivors share what the deaths leave; in a year that none lives through, at the end of
            // the table, what is left is only what the deaths leave.
            const double deaths = terms.lives.deathRate(number);
            value = deaths < 1 ? (value - deaths * year.onDeath) / (1 - deaths) : value - year.onDeath;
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

// Solves for the benefit, and returns the multiple of the premium that death pays.
double solve(SavingsPolicy& policy) {
    double tooMuch = wantedCover(policy.terms);
    solveBenefit(policy, tooMuch);
    if (repays(policy)) return tooMuch;

    // At high ages the cover would eat into the savings: keep as much of it as a survivor can afford.
    double affordable = 0;
    for (int halving = 0; halving < 16; ++halving) {
        const double multiple = (affordable + tooMuch) / 2;
        solveBenefit(policy, multiple);
        (repays(policy) ? affordable : tooMuch) = multiple;
    }
    solveBenefit(policy, affordable);
    return affordable;
}

// The benefit in whole rupees, or in whole rupees for each instalment of a year's income.
double shownBenefit(const Savings& savings, double benefit) {
    const int instalments = savings.income.years > 0 ? std::max(1, savings.income.instalments) : 1;
    return std::round(benefit / instalments) * instalments;
}

// The policy in whole rupees, with the cover of the premium and benefit that were solved for.
SavingsPolicy asPaid(const Savings& savings, double premium, double benefit, double coverMultiple) {
    SavingsPolicy policy{savings, premium, benefit};
    project(policy, coverMultiple, Amounts::whole);
    return policy;
}

struct PerBenefit {
    double premium;
    double coverMultiple;
};

// The premium that buys a benefit of 1, and the multiple of the premium that death then pays. Both hold
// for any premium, as the benefit and the cover are in proportion to it.
PerBenefit perBenefit(const Savings& savings) {
    checkTerm(savings.policyTerm);
    SavingsPolicy policy{savings, 1};
    const double coverMultiple = solve(policy);
    // Where no benefit can be bought, no premium buys one.
    return {policy.benefit > 0 ? 1 / policy.benefit : noFigure, coverMultiple};
}

}  // namespace

SavingsPolicy savingsFromPremium(const Savings& savings, double premium) {
    checkTerm(savings.policyTerm);
    SavingsPolicy policy{savings, std::round(premium)};
    const double coverMultiple = solve(policy);
    return asPaid(savings, policy.premium, shownBenefit(savings, policy.benefit), coverMultiple);
}

SavingsPolicy savingsFromBenefit(const Savings& savings, double benefit) {
    const PerBenefit per = perBenefit(savings);
    return asPaid(savings, std::round(benefit * per.premium), benefit, per.coverMultiple);
}

SavingsPolicy savingsPaying(const Savings& savings, double premium, double benefit) {
    return asPaid(savings, std::round(premium), benefit, perBenefit(savings).coverMultiple);
}

double premiumPerBenefit(const Savings& savings) { return perBenefit(savings).premium; }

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
    for (double& bonus : paid) bonus = std::round(bonus);
    return paid;
}

double commutedValue(const SavingsPolicy& policy, double yearsElapsed) {
    const Savings& terms = policy.terms;
    if (std::isnan(yearsElapsed)) return noFigure;
    const std::ptrdiff_t years = std::ssize(policy.flows);
    const int past = static_cast<int>(std::clamp(yearsElapsed, 0.0, static_cast<double>(years)));
    // An income for life is paid only to the living, so at a time that no life reaches nobody is owed it.
    const double alive = terms.income.forLife ? terms.lives.inForce(past) : 1;
    if (!(alive > 0)) return noFigure;
    double value = 0;
    for (int year = past + 1; year <= years; ++year) {
        const double chance = terms.income.forLife ? terms.lives.inForce(year) / alive : 1;
        value += chance * policy.flows[year - 1].onSurvival *
                 std::pow(1 + guaranteedRate(terms), yearsElapsed - year);
    }
    return value;
}

}  // namespace kavozel
