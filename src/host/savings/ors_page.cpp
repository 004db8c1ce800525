#include "host/kit/articles.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/participating_pages.hpp"
#include "host/savings/participating_plan.hpp"
#include "savings/ors.hpp"

namespace kavozel {
namespace {

// A 15-year policy would end before so young a child is 18.
bool isInfant() { return MyGlobals.CurrentAge < 3; }
bool paysLonger() { return MyGlobals.CurrentAge > 55; }

Article keyFeatures() {
    return {"Key features",
            {{"A guaranteed income",
              "Paid every year from the year after the paying term, the horizon, to the end of the policy "
              "term. Entry ages are 0 to 60."},
             {"Fixed pairs of terms",
              "Pay for 5 years of 15 or 20, 6 of 15, 8 of 18, or 12 of 25. The 15-year terms start at age 3. "
              "After age 55, premiums are paid for 8 or 12 years."},
             bonusFeature("It accumulates, and is paid with the last income."),
             lifeCoverFeature(),
             pickedRiderFeature()}};
}

SavingsPolicy priced() {
    const int payingTerm = whole(MyGlobals.PPT);
    return savingsFromPremium(withBonuses(paying({payingTerm + 1, whole(MyGlobals.PolicyTerm) - payingTerm})),
                              MyGlobals.Annualiser_Premium);
}

Quote result() {
    const SavingsPolicy policy = priced();
    return savingsQuote(policy, {.accumulatesBonus = true, .riders = pickedRiderOn(policy)});
}

}  // namespace

void orsPage(Form& form) {
    form.info("Key features", ORS_KeyFeaturesPop_MC_142(), keyFeatures);
    form.info("Terms", ORS_TermsPop_MC_810(), termsOfUse);
    form.info("Disclaimer", ORS_DisclaimerPop_MC_808(), disclaimer);
    MyGlobals.Min_Age = 0;

    Value& chosenBy = form.keep<Value>();
    const Condition byHorizon = is(chosenBy, "Horizon");
    const Condition byTerms = std::not_fn(byHorizon);
    form.slider("Entry age", SliderInsuredAgeORS_mc_795()).opens(customerAge());
    form.choice("Choose by", choiceOf("ChosenBy_txt", chosenBy, {"Paying and policy term", "Horizon"}));
    form.choice(pairLabel, {{PopUpPolicyTermORS3_mc_818(), isInfant},
                            {PopUpPolicyTermORS_mc_819(), paysLonger},
                            {PopUpPolicyTermORS2_mc_817()}})
        .opens("Yr8_MC")
        .when(byTerms);
    form.readout("First income in", "PolicyTerm_ICON_MC.PolicyTermYear_txt").when(byTerms);
    form.choice("Horizon", {{PopUpHorizonORS3_mc_799(), isInfant},
                            {PopUpHorizonORS_mc_800(), paysLonger},
                            {PopUpHorizonORS2_mc_798()}})
        .opens("Yr9_MC")
        .when(byHorizon);
    form.readout("First income in", "Horizon_ICON_MC.HorizonYear_txt").when(byHorizon);
    addPremium(form, SliderAnnualiserORS_mc_813());
    // This plan's slider takes the field as the width of its range.
    form.rule([] { MyGlobals.ProposerMaxAge = oldestProposer(MyGlobals.PPT) - youngestProposer; });
    addPickedRider(form, {.picks = {{PopUpRiderTermORS_MC_814()}},
                          .lifeCover = [] { return priced().lifeCover(); },
                          .proposerAge = ORS_SliderProposerAge_mc_801()});
    form.sell(result);
}

}  // namespace kavozel
