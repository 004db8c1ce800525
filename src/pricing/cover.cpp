/*
 * Prices life cover and its riders by valuing the yearly claims and spreading them over level
 * premiums, loaded with the expenses of cover. Claims on death become flows for presentValues,
 * while claims at a rate of their own go through premiumForClaims. Only the price of a whole
 * policy is rounded here; riders and waivers come back unrounded.
 */
#include "pricing/cover.hpp"

#include <algorithm>
#include <cmath>

namespace kavozel {
namespace {

// Each year counts the chance of being alive at its start, times that of a claim, times its sum,
// discounted from its end. An earlier claim does not lessen later ones.
template <class SumInYear>
double premiumForClaims(basis::ClaimRate rate, int age, int payingTerm, int years, SumInYear sumInYear) {
    double claims = 0;
    double discount = 1;
    // Critical illness at age 20 starts from 0.74 / 1000 × 1.06² = 0.00083. Below claimRateAge the
    // rate is not reduced.
    double chance =
        rate.perThousand / 1000 * std::pow(1 + rate.growth, std::max(0, age - basis::claimRateAge));
    for (int year = 1; year <= years; ++year) {
        discount /= 1 + basis::interest;
        claims += discount * survival(age, year - 1) * chance * sumInYear(year);
        // From age 16 the chance first grows for year 4, when the age is 19.
        if (age + year > basis::claimRateAge) chance *= 1 + rate.growth;
    }
    return levelPremium(claims, age, payingTerm, basis::coverExpenses);
}

}  // namespace

// The value of the instalments left, over that of them all: 1 in year 1, and in year 2 of 3 at
// 10%, 1.736 / 2.487 = 0.70. After the term it is 0.
double Loan::owed(int year) const {
    return annuityCertain(std::max(0, term - year + 1), interest) / annuityCertain(term, interest);
}

CoverPolicy price(const Cover& cover) {
    checkTerm(cover.policyTerm);
    Flows flows(cover.policyTerm);
    for (int year = 1; year <= cover.policyTerm; ++year) flows[year - 1].onDeath = cover.sumInYear(year);
    const double benefits = presentValues(flows, cover.lives).benefits;
    double premium = levelPremium(benefits, cover.lives, cover.payingTerm, basis::coverExpenses);
    if (cover.returnsPremiums)
        premium = withReturnOfPremium(premium, cover.lives, cover.payingTerm, cover.policyTerm);
    // What is charged is whole rupees, so that totals are sums of what the customer sees.
    premium = std::round(premium);
    addPremium(flows, premium, cover.payingTerm);
    // Pays back the rounded premium, as charged. The paying term must not exceed the policy term,
    // or addPremium lengthens the flows and back() is a later year.
    if (cover.returnsPremiums) flows.back().onSurvival = premium * cover.payingTerm;
    return {cover, premium, flows};
}

double coverMultiple(const Lives& lives, int payingTerm, int policyTerm) {
    const double benefits = presentValues(Flows(policyTerm, {.onDeath = 1}), lives).benefits;
    const double premium = levelPremium(benefits, lives, payingTerm, basis::coverExpenses);
    // A premium of 0.002 for a cover of 1 gives 500. A NaN fails the test too, and so gives
    // noFigure.
    return premium > 0 ? 1 / premium : noFigure;
}

// The premium returned is the raised one, so it stands on both sides: raised = premium +
// payingTerm × raised × endowment / annuity, solved here. Ten premiums, an endowment of 0.4 and an
// annuity of 8 double it. The divisor must stay above 0.
double withReturnOfPremium(double premium, const Lives& lives, int payingTerm, int policyTerm) {
    const double endowment = lives.inForce(policyTerm) * std::pow(1 + basis::interest, -policyTerm);
    return premium / (1 - payingTerm * endowment / annuityDue(lives, payingTerm));
}

double riderPremium(basis::ClaimRate rate, double sum, int age, int payingTerm, int policyTerm) {
    return premiumForClaims(rate, age, payingTerm, policyTerm, [sum](int) { return sum; });
}

double riderPremium(basis::ClaimRate rate, const Cover& cover) {
    return premiumForClaims(rate, cover.lives.age(), cover.payingTerm, cover.policyTerm,
                            [&cover](int year) { return cover.sumInYear(year); });
}

// The number of sums is the policy term, and the first is for year 1.
double riderPremium(std::optional<basis::ClaimRate> rate, const std::vector<double>& sums, int age,
                    int payingTerm) {
    if (rate) {
        return premiumForClaims(*rate, age, payingTerm, static_cast<int>(sums.size()),
                                [&sums](int year) { return sums[year - 1]; });
    }
    Flows flows;
    for (const double sum : sums) flows.push_back({.onDeath = sum});
    return levelPremium(presentValues(flows, age).benefits, age, payingTerm, basis::coverExpenses);
}

double waiverPremium(basis::ClaimRate rate, double premium, int age, int payingTerm) {
    // A claim in year 3 of 10 leaves 7 premiums, the first due at once, so a year's interest turns
    // the value in arrears into one in advance.
    const auto stillToPay = [=](int year) {
        return premium * annuityCertain(payingTerm - year) * (1 + basis::interest);
    };
    return premiumForClaims(rate, age, payingTerm, payingTerm, stillToPay);
}

double payersWaiverPremium(double premium, int age, int payingTerm) {
    Flows waived;
    // Five premiums give four years of flows, with 4, 3, 2 and 1 left to pay; a death in the last
    // year leaves none.
    for (int left = payingTerm - 1; left > 0; --left)
        waived.push_back({.onDeath = premium * annuityCertain(left) * (1 + basis::interest)});
    return levelPremium(presentValues(waived, age).benefits, age, payingTerm, basis::coverExpenses) +
           waiverPremium(basis::disability, premium, age, payingTerm);
}

}  // namespace kavozel
