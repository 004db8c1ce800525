/*
 * Lets one form price a savings plan from a premium or from a goal. The switch row works on
 * MyGlobals.Goal, and the conditions, the pricing and the warning below all go by that one field.
 */
#include "host/kit/direction.hpp"

#include <cmath>

#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr const char* premiumOption = "A premium";
constexpr const char* goalOption = "A goal";

}  // namespace

ChoiceRow& addDirection(Form& form) { return addDirection(form, premiumOption, goalOption); }

ChoiceRow& addDirection(Form& form, Phrase premium, Phrase goal) {
    Choice choice = choiceOf("Direction_txt", MyGlobals.Goal, {premiumOption, goalOption});
    // The stored values are fixed before the shown words change, so a plan's own wording never
    // upsets the comparison in fromGoal().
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

void warnOfLeastPremium(Form& form, Quantity least, Quantity premium, Quantity goal) {
    constexpr const char* line = "LeastPremium_txt";
    form.messageLine(line);
    form.rule([&form, least = std::move(least), premium = std::move(premium), goal = std::move(goal)] {
            const double needed = premium();
            if (nearest(needed) >= least()) return;
            // Takes the premium to grow in proportion to the goal: with a goal of 500,000, a least
            // premium of 10,000 and 7,000 needed, 714,286 goes up to 715,000.
            const double enough = 1000 * std::ceil(goal() * least() / needed / 1000);
            form.write(line, "The base premium must be at least " + rupees(least()) + ". Raise the goal to " +
                                 rupees(enough) + " or more.");
        })
        .when(fromGoal);
}

}  // namespace kavozel
