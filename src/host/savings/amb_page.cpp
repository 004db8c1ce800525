/*
 * Sells a plan whose income starts after the policy term, with paying and policy term offered as
 * two fixed pairs. The order of the rows matters: the age comes first, then the rule that drops a
 * child's accidental rider, then the choice of the pair, which is checked against that rider. The
 * policy term is then derived from the paying term, before terms() reads both for pricing.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "savings/amb.hpp"
#include "savings/lqm.hpp"
#include "savings/tdwl.hpp"
#include "savings/tdwl_rules.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

using namespace amb;

Savings terms() { return paying(afterTerm(whole(MyGlobals.IP))); }

Article keyFeatures() {
    return {"Key features",
            {{"A guaranteed income",
              "For " + plainText(shorterIncome) + " or " + years(longerIncome) +
                  ", from a year after the policy term ends. Pay " + rupees(tdwl::leastPremium) +
                  " a year or more, for " + years(shortPair.paying) + " of a " + plainText(shortPair.policy) +
                  "-year term (entry ages " + fromTo(youngestForShortPair, oldest) + ") or for " +
                  years(longPair.paying) + " of a " + plainText(longPair.policy) + "-year term (entry ages " +
                  fromTo(youngest, oldestForLongPair) + ", and with the accidental rider " +
                  fromTo(youngestWithAccidentRider, oldestWithAccidentRiderOnLongPair) + "). " +
                  incomeAfterTermOnDeath()},
             lifeCoverFeature(),
             pickedRiderFeature(),
             termRiderFeature()}};
}

// The horizon's guards read the rider, so one that a child cannot have must go before they do.
void dropChildsAccidentalRider() {
    if (isChild() && MyGlobals.RiderWhich == accidentalRider) MyGlobals.RiderWhich = noRider;
}

// The paying-term pop-up knows nothing of the rider, so the page holds it to the horizon's guards.
bool suitsRider() {
    static const Choice horizons = PopUpHorizonOpt2_mc_622();
    // Takes the first option for the short pair and the last for the long one, so the pop-up has
    // to list them in that order. The list is built once, but refused() is asked at each call.
    return !(MyGlobals.PPT == amb::shortPair.paying ? horizons.options.front() : horizons.options.back())
                .refused();
}

}  // namespace

void ambPage(Form& form) {
    form.info("Key features", AMB_KeyFeaturesPop_MC_140(), keyFeatures);
    form.field("PPT_txt");
    form.field("Horizon_txt");

    form.slider("Entry age", SliderInsuredAgeAMB_mc_603()).opens(customerAge());
    form.rule(dropChildsAccidentalRider);
    form.choice(pairLabel, {{PopUpPaymentTermOpt_mc_658(), fromPremium}, {PopUpHorizonOpt2_mc_622()}})
        .opens(amb::longPair.text())
        .provided(suitsRider);
    // The paying term alone identifies the pair: a PPT equal to shortPair.paying gives that pair's
    // policy term, and any other value gives the long pair's.
    form.rule([] {
        MyGlobals.PolicyTerm =
            (MyGlobals.PPT == amb::shortPair.paying ? amb::shortPair : amb::longPair).policy;
    });
    form.choice("Income period", {{IncomeTerm_mc_627(), fromPremium}, {GoalLove_PopUpHorizonOpt2_mc_659()}})
        .unit("years");
    addPremiumOrGoal(form, terms, Premium_StepperTDWL_MC_1021(), {{LQM_Stepper_MthInc_MC_679()}});
    sellGuaranteed(form, terms, anyRider(Stepper_TermRiderSumAssured2_MC_631()));
}

}  // namespace kavozel
