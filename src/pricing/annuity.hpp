#pragma once

#include "pricing/savings.hpp"

namespace kavozel {

// How a year's income is split. Being paid earlier, the parts add up to only `factor` of the whole.
struct Instalments {
    int perYear = 1;
    double factor = 1;
};

// An income in arrears that lasts as long as the lives do.
struct Annuity {
    Lives lives;
    int payingTerm = 1;
    int deferment = 0;          // years that pay nothing
    bool returnsPrice = false;  // death pays back the premiums paid
    double addition = 0;        // to what death pays back: this share of them for each year of the deferment
    Instalments instalments;
};

struct AnnuityPolicy {
    Annuity terms;
    double premium;
    double income;  // all the payments of a year
    Flows flows;

    double payment() const { return income / terms.instalments.perYear; }
};

AnnuityPolicy annuityFromPremium(const Annuity& annuity, double premium);
AnnuityPolicy annuityFromIncome(const Annuity& annuity, double income);

// A savings policy whose income starts when its term ends and lasts for life, and the annuity that it is.
Savings savingsForLifeIncome(const Lives& lives, int payingTerm, int policyTerm);
AnnuityPolicy asAnnuity(const SavingsPolicy& policy, Instalments instalments);

}  // namespace kavozel
