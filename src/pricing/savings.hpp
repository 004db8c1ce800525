#pragma once

#include <cmath>

#include "pricing/flows.hpp"

namespace kavozel {

// An income, paid at the end of each of its policy years.
struct Income {
    int firstYear = 0;
    int years = 0;
    double growth = 0;     // of the first payment, added each year
    bool forLife = false;  // otherwise, once the policy term has ended, it is paid whatever happens
    double early = 0;      // the part of a year by which each payment comes sooner than that
    int instalments = 1;   // equal payments of whole rupees that make up a year's income

    int lastYear() const { return firstYear + years - 1; }
};

// A maturity sum, an income or both. Their size, "the benefit", is what pricing finds.
struct Savings {
    Lives lives;
    int payingTerm;
    int policyTerm;
    Income income;                // of one benefit a year
    double maturity = 0;          // in benefits, at the end of the policy term
    double premiumsReturned = 0;  // a share of all the premiums, with the last payment
    bool participating = false;
    double coverMultiple = 0;  // the life cover in premiums, where it is not the usual one
    double charge = 0;         // a share of each premium that pays for some further cover
    double bonusEarly = 0;     // years by which a bonus that is paid out comes before the anniversary
};

struct SavingsPolicy {
    Savings terms;
    double premium;
    double benefit;
    Flows flows;                 // what is guaranteed
    std::vector<double> values;  // what the policy has built up by the end of each year

    double maturitySum() const { return std::round(benefit * terms.maturity); }
    double rise() const { return std::round(benefit * terms.income.growth); }  // of the income, each year
    double lifeCover() const { return flows.front().onDeath; }
};

// Premiums, benefits and what follows from them are paid in whole rupees: a premium that is given buys the
// benefit that it can in whole rupees, and a benefit that is wanted costs the premium that it needs, rounded.
SavingsPolicy savingsFromPremium(const Savings& savings, double premium);
SavingsPolicy savingsFromBenefit(const Savings& savings, double benefit);

// A policy whose premium and benefit are both set, as where a budget is shared out: the premium is within a
// rupee of what the benefit needs.
SavingsPolicy savingsPaying(const Savings& savings, double premium, double benefit);

// The exact premium that buys a benefit of 1, for weighing one policy against another.
double premiumPerBenefit(const Savings& savings);

// The yearly return to a customer who survives to the end, allowing for an income that comes early.
double survivorsReturn(const SavingsPolicy& policy);

// What earning this rate adds to a participating policy in each year: paid out as it arises, or
// else left to grow and paid with the last payment.
std::vector<double> bonuses(const SavingsPolicy& policy, double rate, bool accumulated);

// What everything still to be paid to a survivor is worth, so many years into the policy.
double commutedValue(const SavingsPolicy& policy, double yearsElapsed);

}  // namespace kavozel
