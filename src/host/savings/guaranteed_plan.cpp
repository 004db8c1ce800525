/*
 * Supplies the rows, policy terms and pricing that pages of guaranteed plans share. A page passes
 * its terms as a function, which is called anew at each pricing, so that the result follows the
 * globals its rows write. The warning, the rider's life cover and the final quote all go through
 * priced(), which keeps them in agreement.
 */
#include "host/savings/guaranteed_plan.hpp"

#include "host/kit/wording.hpp"
#include "riders/income_plan_picks.hpp"

namespace kavozel {
namespace {

SavingsPolicy priced(const Savings& terms) {
    return savingsEitherWay(terms, MyGlobals.Annualiser_Premium, MyGlobals.Income);
}

// Goals write to the same MyGlobals.Income, so several on one page share a single amount.
StepperRow& addGoal(Form& form, const Goal& goal) {
    return form.stepper(goal.label, goal.amount)
        .opens(goal.opening)
        .into(MyGlobals.Income)
        .when(fromGoal)
        .when(goal.offered);
}

}  // namespace

StepperRow& addPremium(Form& form, Stepper premium) {
    // A function rather than a fixed text, so that the caption follows the paying term.
    const auto label = [] { return premiumCaption(whole(MyGlobals.PPT)); };
    return form.stepper(label, std::move(premium))
        .opens(100000)
        .into(MyGlobals.Annualiser_Premium)
        .when(fromPremium);
}

StepperRow& addIncomeGoal(Form& form, Stepper income) { return addGoal(form, {std::move(income)}); }

void addPremiumOrGoal(Form& form, const Terms& terms, const Stepper& premium,
                      const std::vector<Goal>& goals) {
    addDirection(form);
    addPremium(form, premium);
    for (const Goal& goal : goals) addGoal(form, goal);
    // The stepper's floor serves as the least premium. It can still be read here because
    // addPremium was given a copy.
    warnOfLeastPremium(
        form, premium.floor, [terms] { return priced(terms()).premium; }, MyGlobals.Income);
}

Savings paying(Income income) {
    return {whole(MyGlobals.CurrentAge), whole(MyGlobals.PPT), whole(MyGlobals.PolicyTerm), income};
}

Savings maturing() {
    Savings terms = paying({});
    terms.maturity = 1;
    return terms;
}

// With a PolicyTerm of 15 and 10 years, the income starts in year 16 and runs for 10 years.
Income afterTerm(int years) { return {whole(MyGlobals.PolicyTerm) + 1, years}; }

void sellGuaranteed(Form& form, const Terms& terms) {
    // Some panels store the policy term in only one of its two fields.
    form.rule([] { MyGlobals.PT = MyGlobals.PolicyTerm; });
    form.sell([terms] {
        const SavingsPolicy policy = priced(terms());
        return savingsQuote(policy, {.fromGoal = fromGoal(), .riders = pickedRiderOn(policy)});
    });
}

void sellGuaranteed(Form& form, const Terms& terms, PickedRider rider) {
    // Priced on demand, so the cover the rider is measured against moves with the terms and the
    // premium.
    rider.lifeCover = [terms] { return priced(terms()).lifeCover(); };
    rider.ceiling = MyGlobals.TermRider_SAMax;
    addPickedRider(form, rider);
    sellGuaranteed(form, terms);
}

PickedRider anyRider(Stepper termSum) {
    return {.picks = {{PopUpRiderNoTerm_MC_617(), isChild}}, .termSum = std::move(termSum)};
}

// At 17 the customer is still a child, and at 18 an adult.
bool isChild() { return MyGlobals.CurrentAge < youngestAdult; }

Section lifeCoverFeature() {
    return {"Life cover",
            "Death within the policy term pays the largest of " + plainText(basis::annualPremiumCover) +
                " annual premiums, " + percent(basis::paidPremiumCover) +
                " of the premiums paid, and the policy's value. At high ages the multiple can be lower."};
}

Section lifeCoverFeatureWithSinglePay() {
    Section feature = lifeCoverFeature();
    feature.body += " For a single premium the multiple is " + plainText(basis::singlePremiumCover) + ".";
    return feature;
}

}  // namespace kavozel
