/*
 * Turns yearly flows into values, premiums and returns. presentValues weighs each flow by survival
 * and interest, annuityDue is the same sum over premiums of 1, and levelPremium divides by it, so
 * that they agree on timing.
 */
#include "pricing/flows.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kavozel {

void checkTerm(int years) {
    if (years < 1 || years > basis::lastAge)
        throw std::logic_error("cannot price a term of " + std::to_string(years));
}

PresentValues presentValues(const Flows& flows, const Lives& lives, double interest) {
    PresentValues values;
    double discount = 1;
    double atStart = 1;
    int elapsed = 0;
    for (const Year& year : flows) {
        const double atEnd = lives.inForce(++elapsed);
        // The premium must be counted before the discount moves on, as it falls at the year's
        // start and the benefits at its end.
        values.premiums += discount * atStart * year.premium;
        discount /= 1 + interest;
        values.benefits += discount * ((atStart - atEnd) * year.onDeath + atEnd * year.onSurvival);
        atStart = atEnd;
    }
    return values;
}

double annuityDue(const Lives& lives, int years, double interest) {
    return presentValues(Flows(years, {.premium = 1}), lives, interest).premiums;
}

double annuityCertain(int years, double interest) {
    // Without interest the formula would divide 0 by 0.
    return interest == 0 ? years : (1 - std::pow(1 + interest, -years)) / interest;
}

double levelPremium(double benefits, const Lives& lives, int payingTerm, double expenses) {
    const double paid = (1 - expenses) * annuityDue(lives, payingTerm);
    return paid > 0 ? benefits / paid : noFigure;
}

double total(const Flows& flows, double Year::*flow) {
    double sum = 0;
    for (const Year& year : flows) sum += year.*flow;
    return sum;
}

void addPremium(Flows& flows, double premium, int payingTerm) {
    addFlows(flows, Flows(payingTerm, {.premium = premium}));
}

void addFlows(Flows& flows, const Flows& more) {
    // A shorter list leaves the later years as they were.
    if (flows.size() < more.size()) flows.resize(more.size());
    for (std::size_t i = 0; i < more.size(); ++i) {
        flows[i].premium += more[i].premium;
        flows[i].onDeath += more[i].onDeath;
        flows[i].onSurvival += more[i].onSurvival;
    }
}

// Halves the range from -50% to 50% until it is under a ten-millionth wide. Money left over after
// the last year means that the rate is too high: 100 paid and 110 received a year later leave -10
// at 0%, so the search moves up towards 10%. Death benefits are ignored.
double survivorsReturn(const Flows& flows) {
    double low = -0.5;
    double high = 0.5;
    for (int halving = 0; halving < 24; ++halving) {
        const double rate = (low + high) / 2;
        double balance = 0;
        for (const Year& year : flows) balance = (balance + year.premium) * (1 + rate) - year.onSurvival;
        (balance > 0 ? high : low) = rate;
    }
    return (low + high) / 2;
}

}  // namespace kavozel
