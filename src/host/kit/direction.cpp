#include "host/kit/direction.hpp"

namespace kavozel {
namespace {

constexpr const char* goalOption = "A goal";

}  // namespace

Row& addDirection(Form& form) {
    return form.choice("Start from", choiceOf("Direction_txt", MyGlobals.Goal, {"A premium", goalOption}));
}

bool fromGoal() { return MyGlobals.Goal == goalOption; }

bool fromPremium() { return !fromGoal(); }

SavingsPolicy savingsEitherWay(const Savings& savings, double premium, double goal) {
    return fromGoal() ? savingsFromBenefit(savings, goal) : savingsFromPremium(savings, premium);
}

}  // namespace kavozel
