/*
 * Sells a plan that pays an income for a fixed number of years after the policy term. The pairs of
 * paying and policy term on offer vary with the sales channel, and for a goal with the age too, so
 * the page has one choice for each direction. The pair chosen reaches terms() through the globals,
 * and the shared guaranteed-plan functions price it and add the rider.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "savings/amb.hpp"
#include "savings/halvane.hpp"
#include "savings/halvane_rules.hpp"

namespace kavozel {
namespace {

using namespace halvane;

// "5 to 12 years of a term of 10 to 21", over every pair on offer.
std::string termsOnOffer() {
    TermPair shortest = agencyPairs[0];
    TermPair longest = shortest;
    for (const std::span<const TermPair> set : everySet) {
        for (const TermPair pair : set) {
            // The paying and policy terms are compared separately, so the result may be no real
            // pair: 7 of 15 and 5 of 20 give a shortest of 5 and 15, and a longest of 7 and 20.
            shortest = {std::min(shortest.paying, pair.paying), std::min(shortest.policy, pair.policy)};
            longest = {std::max(longest.paying, pair.paying), std::max(longest.policy, pair.policy)};
        }
    }
    return fromTo(shortest.paying, longest.paying) + " years of a term of " +
           fromTo(shortest.policy, longest.policy);
}

// For a goal the pairs on offer depend on the age as well as the channel.
std::string goalPairGone(const Option& gone, const Option& now) {
    return takenAway(gone.shown().text() + " is not on offer for a goal at " + ageText(MyGlobals.CurrentAge),
                     pairInASentence, now.shown().text());
}

// The income period is a constant here, so only the age and the pair come from the screen.
Savings terms() { return paying(afterTerm(incomeYears)); }

Article keyFeatures() {
    return {"Key features",
            {{"A guaranteed income",
              "For " + years(incomeYears) + ", from a year after the policy term ends. Entry ages are " +
                  fromTo(youngest, oldest) + ". Pay " + rupees(leastPremium) + " a year or more, for " +
                  termsOnOffer() +
                  ". The terms on offer depend on the channel, and for a goal also on the age. " +
                  incomeAfterTermOnDeath()},
             lifeCoverFeature(),
             pickedRiderFeature(),
             termRiderFeature()}};
}

}  // namespace

void halvanePage(Form& form) {
    form.info("Key features", Halcyon_KeyFeaturesPop_MC_143(), keyFeatures);
    form.info("Disclaimer", Halcyon_DisclaimerPop_MC_892(), disclaimer);
    form.info("Terms", Halcyon_TermsPop_MC_894(), termsOfUse);

    // The plan's own age range is stored before the entry-age slider is made.
    MyGlobals.Min_Age = youngest;
    MyGlobals.Max_Age = oldest;
    const Condition throughAgency = channelIs(agency);
    const Condition throughCalder = channelIs(calderBank);
    form.slider("Entry age", SliderInsuredAgeHalcyonGur_mc_875()).opens(customerAge());
    // With a premium entered, the channel alone picks the pop-up; the last one, without a
    // condition, serves the other channels.
    form.choice(pairLabel, {{Halcyon_PopUpHorizon_Agency_mc_898(), throughAgency},
                            {Halcyon_PopUpHorizon_KDL_mc_900(), throughCalder},
                            {Halcyon_PopUpHorizon_mc_901()}})
        .opens("PPT 7, PT 15")
        .when(fromPremium);
    // These conditions overlap, so their order matters: a child who buys through calderBank meets
    // both of the first two. The last pop-up has no condition and takes whoever is left.
    form.choice(pairLabel, {{Halcyon_PopUpHorizonOpt2_mc_882(), isChild},
                            {Halcyon_PopUpHorizonOptKDL_mc_878(), throughCalder},
                            {Halcyon_PopUpHorizonOpt5_mc_880(), ageUpTo(oldestForFiveYearPairs)},
                            {Halcyon_PopUpHorizonOpt4_mc_883(), throughAgency},
                            {Halcyon_PopUpHorizonOpt1_mc_881(), ageUpTo(oldestForFifteenYearTerm)},
                            {Halcyon_Goal_PopUpHorizonOpt2_mc_899()}})
        .opens("PPT 10, PT 20")
        .saysWhenDropped("errorMsg_txt", goalPairGone)
        .when(fromGoal);
    // The goal opens at 300000 in place of the 200000 that Goal sets by default.
    addPremiumOrGoal(form, terms, Halcyon_Goal_Stepper_2_MC_896(),
                     {{.amount = Halcyon_Stepper_MthInc_MC_877(), .opening = 300000}});
    sellGuaranteed(form, terms, anyRider(Stepper_TermRiderSumAssured2_MC_631()));
}

}  // namespace kavozel
