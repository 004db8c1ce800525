/*
 * Builds the page of an income plan sold in fixed pairs of paying and policy terms, priced from a
 * premium or from a wanted income. Each direction has its own lists, picked by age, and chosenPair
 * reads the terms back from MyGlobals for pricing. When the customer changes direction, the pair
 * carries over and the new amount is worked out from the old one, rounded to a step. The direction
 * row is added before the terms and amounts that depend on it.
 */
#include <cmath>

#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "host/savings/participating_plan.hpp"
#include "savings/ors.hpp"
#include "savings/ors_rules.hpp"

namespace kavozel {
namespace {

// Shared by the income stepper and by inSteps, so an income carried over from a premium lands on a
// multiple that the stepper also uses.
constexpr int amountStep = 1000;

using namespace ors;

// The comparison is strict, so a child of exactly this age already counts as old enough for the
// 15-year terms.
bool isInfant() { return MyGlobals.CurrentAge < youngestForFifteenYearTerm; }
bool paysLonger() { return MyGlobals.CurrentAge > oldestForEveryPair; }

// "for 5 years of a policy term (PT) of 15 or 20, for 6 of 15, 8 of 18 or 12 of 25"
std::string pairsOnOffer() {
    std::vector<std::pair<int, std::vector<std::string>>> byPayingTerm;
    for (const TermPair pair : everyPair) {
        // A new group starts when the paying term differs from that of the last group, so pairs
        // with the same one must stand together in everyPair. From 5/15, 5/20 and 6/15 come two
        // groups: 5 with 15 and 20, then 6 with 15.
        if (byPayingTerm.empty() || byPayingTerm.back().first != pair.paying)
            byPayingTerm.push_back({pair.paying, {}});
        byPayingTerm.back().second.push_back(plainText(pair.policy));
    }
    // The first group is worded in full and the loop takes the rest, so everyPair must hold at
    // least one pair.
    const auto& [first, policies] = byPayingTerm.front();
    std::vector<std::string> others;
    for (std::size_t i = 1; i < byPayingTerm.size(); ++i)
        others.push_back(plainText(byPayingTerm[i].first) + " of " + listOf(byPayingTerm[i].second));
    return "for " + years(first) + " of a policy term (PT) of " + listOf(policies) + ", for " +
           listOf(others);
}

std::string laterPayingTerms() {
    std::vector<std::string> terms;
    for (const TermPair pair : laterPairs) terms.push_back(plainText(pair.paying));
    return listOf(terms);
}

Article keyFeatures() {
    return {
        "Key features",
        {{"A guaranteed income",
          "Paid every year from the horizon, a year after the premium-paying term, to the end of the policy "
          "term. " +
              incomeDuringTermOnDeath() + " Entry ages are " + fromTo(youngest, oldest) +
              ", and the premium is at least " + rupees(leastPremium) + " a year."},
         {"Fixed pairs of terms", "Premiums are paid (PPT) " + pairsOnOffer() +
                                      ". The 15-year terms start at " + ageText(youngestForFifteenYearTerm) +
                                      ". After " + ageText(oldestForEveryPair) + ", premiums are paid for " +
                                      laterPayingTerms() + " years."},
         bonusFeature("It accumulates, and is paid with the last income."),
         lifeCoverFeature(),
         pickedRiderFeature()}};
}

// A pair that the age takes away, as the premium's choice or the goal's shows it: the 15-year terms start
// at youngestForFifteenYearTerm, and after oldestForEveryPair only the later pairs are sold.
std::function<std::string(const Option&, const Option&)> pairGone(std::string what) {
    // The word is captured by value, because the returned function is called after this one has
    // ended.
    return [what](const Option& gone, const Option& now) {
        const std::string shown = gone.shown().text();
        // The two directions show a pair in different words, so both forms are tried. The shown
        // text has to match a pair in everyPair, as the result is dereferenced at once.
        const TermPair pair = *std::ranges::find_if(everyPair, [&shown](TermPair each) {
            return shown == each.text() || shown == orsHorizonText(each);
        });
        // The upper and lower limits are settled apart. If the two middle limits were 8 and 50, a
        // pair in neither special list would read as for ages 8 to 50, and an infant pair as up to
        // 50.
        const int last = holds(laterPairs, pair) ? oldest : oldestForEveryPair;
        const std::string ages =
            holds(infantPairs, pair) ? "up to " + plainText(last) : fromTo(youngestForFifteenYearTerm, last);
        const std::string because = shown + " is for entry ages " + ages;
        // This word has to match the one that addTerms passes for the goal's list. The globals
        // read below must by then hold the pair that took over.
        if (what != "horizon") return takenAway(because, what, now.shown().text());
        // The horizon's option names three terms at once, and each is said apart.
        return takenAway(because, {{"horizon", years(MyGlobals.PPT + 1)},
                                   {"premium-paying term", years(MyGlobals.PPT)},
                                   {"policy term", years(MyGlobals.PolicyTerm)}});
    };
}

TermPair chosenPair() { return {whole(MyGlobals.PPT), whole(MyGlobals.PolicyTerm)}; }

Savings terms() {
    const TermPair pair = chosenPair();
    // The first income comes in the year after the last premium, and the last one in the final
    // policy year: a pair of 8 and 18 gives a start in year 9 and 18 - 8 = 10 incomes.
    return withBonuses(paying({pair.paying + 1, pair.policy - pair.paying}));
}

SavingsPolicy priced() { return savingsEitherWay(terms(), MyGlobals.Annualiser_Premium, MyGlobals.Income); }

Quote result() {
    // Priced once, so that the quote and the rider on it rest on the same policy.
    const SavingsPolicy policy = priced();
    return savingsQuote(policy,
                        {.fromGoal = fromGoal(), .accumulatesBonus = true, .riders = pickedRiderOn(policy)});
}

// Prices the chosen terms at a premium of the caller's choice, without touching the amount stored
// for the page.
double incomeFor(double premium) { return savingsFromPremium(terms(), premium).benefit; }
// Goes to the nearest step: 12,400 becomes 12,000 and 12,600 becomes 13,000.
double inSteps(double amount) { return amountStep * nearest(amount / amountStep); }

// It goes no lower than the income that the plan's least premium buys.
Stepper incomeWanted() {
    return {
        .placedAs = "StepperIncome_mc", .holds = true, .text = "Income_txt", .step = amountStep, .floor = [] {
            // Rounded up, since rounding down would admit an income below what the least premium
            // buys: 23,200 gives a floor of 24,000. It is a function because the floor moves with
            // the terms.
            return amountStep * std::ceil(incomeFor(leastPremium) / amountStep);
        }};
}

// Each direction has its own list and its own amount, and goes on from the policy that the other left.
void addTerms(Form& form) {
    // The list without a condition serves the ages between the two limits. On a return to this
    // direction, the pair is found again by its shown text, so that text must be the one the list
    // uses.
    form.choice(pairLabel, {{PopUpPolicyTermORS3_mc_818(), isInfant},
                            {PopUpPolicyTermORS_mc_819(), paysLonger},
                            {PopUpPolicyTermORS2_mc_817()}})
        .opens("Yr8_MC")
        .resumesAt([] { return chosenPair().text(); })
        .saysWhenDropped("errorMsg_txt", pairGone(pairInASentence))
        .when(fromPremium);
    form.readout("First income in", orsTermYearField).when(fromPremium);
    form.choice("Horizon", {{PopUpHorizonORS3_mc_799(), isInfant},
                            {PopUpHorizonORS_mc_800(), paysLonger},
                            {PopUpHorizonORS2_mc_798()}})
        .opens("Yr9_MC")
        .resumesAt([] { return orsHorizonText(chosenPair()); })
        .saysWhenDropped("errorMsg_txt", pairGone("horizon"))
        .when(fromGoal);
    form.readout("First income in", horizonYearField).when(fromGoal);
    // Turns the wanted income back into the premium that buys it.
    addPremium(form, SliderAnnualiserORS_mc_813()).resumesAt([] {
        return inSteps(savingsFromBenefit(terms(), MyGlobals.Income).premium);
    });
    // Both ways round to a step, so changing direction and back can shift the amount slightly.
    addIncomeGoal(form, incomeWanted()).resumesAt([] {
        return inSteps(incomeFor(MyGlobals.Annualiser_Premium));
    });
}

}  // namespace

void orsPage(Form& form) {
    form.info("Key features", ORS_KeyFeaturesPop_MC_142(), keyFeatures);
    form.info("Terms", ORS_TermsPop_MC_810(), termsOfUse);
    form.info("Disclaimer", ORS_DisclaimerPop_MC_808(), disclaimer);
    MyGlobals.Min_Age = youngest;
    // With the waiver's proposer, eight rows, a notice and the rider's footnote share the card.
    form.layOut(form.card().rect, slotsApart(62));

    form.slider("Entry age", SliderInsuredAgeORS_mc_795()).opens(customerAge());
    addDirection(form);
    addTerms(form);
    // This plan's slider takes the field as the width of its range.
    form.rule([] { MyGlobals.ProposerMaxAge = oldestProposer(MyGlobals.PPT) - youngestProposer; });
    // The life cover is passed as a function, so the rider gets the cover of the policy as it
    // stands when asked, not as it stood when the page was built.
    addPickedRider(form, {.picks = {{PopUpRiderTermORS_MC_814()}},
                          .lifeCover = [] { return priced().lifeCover(); },
                          .proposerAge = ORS_SliderProposerAge_mc_801()});
    form.sell(result);
}

}  // namespace kavozel
