#pragma once

#include "host/kit/direction.hpp"
#include "host/kit/picked_rider.hpp"

// What the pages of the plain guaranteed plans have in common.
namespace kavozel {

inline constexpr const char* pairLabel = "Paying and policy term";
inline constexpr const char* pairInASentence = "paying and policy term";

// How the inputs on screen become the terms of a policy.
using Terms = std::function<Savings()>;

// A benefit that the adviser can enter in place of the premium.
struct Goal {
    Stepper amount;
    double opening = 200000;
    const char* label = "Yearly income wanted";
    Condition offered = [] { return true; };
};

// The rows for the amount that the adviser enters, each offered in its own direction.
StepperRow& addPremium(Form& form, Stepper premium);
StepperRow& addIncomeGoal(Form& form, Stepper income);
// Both kinds below "Start from", with a warning for a goal that the least premium would exceed.
void addPremiumOrGoal(Form& form, const Terms& terms, const Stepper& premium, const std::vector<Goal>& goals);

// The policy of the age, PPT and PolicyTerm on screen, which pays this income or else a maturity sum.
Savings paying(Income income);
Savings maturing();
// An income that starts a year after the policy term has ended.
Income afterTerm(int years);

// Prices the plan in the direction on screen.
void sellGuaranteed(Form& form, const Terms& terms);
// The same, after adding the rows of its rider.
void sellGuaranteed(Form& form, const Terms& terms, PickedRider rider);

// A child can have the waiver alone, and an adult any rider, the term rider with this stepper.
PickedRider anyRider(Stepper termSum);
// A child is younger than this.
inline constexpr int youngestAdult = 18;
bool isChild();

Section lifeCoverFeature();
Section lifeCoverFeatureWithSinglePay();

}  // namespace kavozel
