#pragma once

#include <limits>
#include <vector>

#include "pricing/basis.hpp"
#include "pricing/lives.hpp"

// The engine: a policy is its yearly flows, and its premiums less expenses must be worth its benefits.
namespace kavozel {

struct Year {
    double premium = 0;     // at its start
    double onDeath = 0;     // at its end, for a death within it
    double onSurvival = 0;  // at its end
};

using Flows = std::vector<Year>;

// A figure that cannot be worked out, such as the premium of a policy that has no year to pay it in.
inline constexpr double noFigure = std::numeric_limits<double>::quiet_NaN();

// Throws for a term that no policy can have, which is a fault of the page that asks.
void checkTerm(int years);

struct PresentValues {
    double premiums = 0;
    double benefits = 0;
};

PresentValues presentValues(const Flows& flows, const Lives& lives, double interest = basis::interest);

// The value of 1 a year, paid in advance while the policy is in force.
double annuityDue(const Lives& lives, int years, double interest = basis::interest);

// The value of 1 a year, paid in arrears whatever happens.
double annuityCertain(int years, double interest = basis::interest);

// The level premium that pays for benefits of this value; none where nothing is paid.
double levelPremium(double benefits, const Lives& lives, int payingTerm, double expenses);

// The sum of one kind of flow: total(flows, &Year::premium).
double total(const Flows& flows, double Year::*flow);

// Adds a level premium to the first years, or all of another policy's flows to their years.
void addPremium(Flows& flows, double premium, int payingTerm);
void addFlows(Flows& flows, const Flows& more);

// The yearly return to a customer who survives to the end.
double survivorsReturn(const Flows& flows);

}  // namespace kavozel
