#include "host/kit/direction.hpp"

namespace kavozel {
namespace {

constexpr const char* premiumOption = "A premium";
constexpr const char* goalOption = "A goal";

}  // namespace

Row& addDirection(Form& form) { return addDirection(form, premiumOption, goalOption); }

Row& addDirection(Form& form, Phrase premium, Phrase goal) {
    Choice choice = choiceOf("Direction_txt", MyGlobals.Goal, {premiumOption, goalOption});
    for (Option& option : choice.options) option.stored = option.shown;
    choice.options.front().shown = std::move(premium);
    choice.options.back().shown = std::move(goal);
    return form.choice("Start from", std::move(choice));
}

bool fromGoal() { return MyGlobals.Goal == goalOption; }

bool fromPremium() { return !fromGoal(); }

SavingsPolicy savingsEitherWay(const Savings& savings, double premium, double goal) {
    return fromGoal() ? savingsFromBenefit(savings, goal) : savingsFromPremium(savings, premium);
}

}  // namespace kavozel
