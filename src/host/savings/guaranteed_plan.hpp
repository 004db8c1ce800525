#pragma once

#include "host/kit/direction.hpp"
#include "host/kit/picked_rider.hpp"

// What the pages of the plain guaranteed plans have in common.
namespace kavozel {

inline constexpr const char* pairLabel = "Paying and policy term";

// The rows for the amount that the adviser enters, each offered in its own direction.
Row& addPremium(Form& form, Stepper premium);
Row& addIncomeGoal(Form& form, Stepper income, double opening = 200000);

// The policy of the age, PPT and PolicyTerm on screen, which pays this income or else a maturity sum.
Savings paying(Income income);
Savings maturing();
// An income that starts a year after the policy term has ended.
Income afterTerm(int years);

// Prices the plan in the direction on screen.
void sellGuaranteed(Form& form, const std::function<Savings()>& terms);
// The same, after adding the rows of its rider.
void sellGuaranteed(Form& form, const std::function<Savings()>& terms, PickedRider rider);

// A child can have the waiver alone, and an adult any rider.
std::vector<Variant<Choice>> picksWithTermRider();
bool isChild();

Section lifeCoverFeature();
Section lifeCoverFeatureWithSinglePay();

}  // namespace kavozel
