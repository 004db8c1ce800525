/*
 * Builds the page of a participating plan that pays a sum at maturity. The rows leave their values
 * in MyGlobals, and priced() turns those into a policy. The rider row and result() both go through
 * priced(), so the life cover behind a rider and the quote rest on the same terms.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "host/savings/participating_plan.hpp"
#include "savings/plm.hpp"
#include "savings/plm_rules.hpp"
#include "savings/qln.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

Article keyFeatures() {
    return {
        "Key features",
        {{"A guaranteed maturity sum",
          "Paid after up to " + years(longestParticipatingTerm) + ", and by " + ageText(lastMaturityAge) +
              ". Entry ages are " + fromTo(plm::youngest, plm::oldest) + ". Pay for " +
              fromTo(plm::shortestPayingTerm, plm::longestPayingTerm) + " years; the policy lasts at least " +
              years(plm::yearsAfterPremiums) + " longer, and through the agency at least " +
              years(plm::agencyShortestPolicyTerm) + " if you pay for " +
              plainText(plm::agencyShortPayingTerm) + " or fewer."},
         bonusFeature("It accumulates until maturity, or is paid on each policy anniversary or birthday. A "
                      "birthday is taken to come half a year earlier, so its bonus is a little smaller."),
         lifeCoverFeature(),
         pickedRiderFeature()}};
}

SavingsPolicy priced() {
    Savings terms = withBonuses(maturing());
    // Only the birthday option changes the lead here; for the others bonusEarly stays as
    // maturing() and withBonuses() leave it.
    if (MyGlobals.CashBonus == "on Birthday") terms.bonusEarly = basis::birthdayLead;
    return savingsFromPremium(terms, MyGlobals.Annualiser_Premium);
}

// A stored value other than the exact text "Accumulated" counts as a bonus paid out. The rider is
// worked out on the very policy that is quoted.
Quote result() {
    const SavingsPolicy policy = priced();
    return savingsQuote(
        policy, {.accumulatesBonus = MyGlobals.CashBonus == "Accumulated", .riders = pickedRiderOn(policy)});
}

}  // namespace

void plmPage(Form& form) {
    form.info("Key features", PLM_KeyFeaturesPop_MC_151(), keyFeatures);
    form.info("Terms", PLM_TermsPop_MC_834(), termsOfUse);
    form.info("Disclaimer", PLM_DisclaimerPop_MC_833(), disclaimer);
    MyGlobals.PPT_Min = plm::shortestPayingTerm;

    form.slider("Entry age", hostAgeSlider(plm::youngest, plm::oldest)).opens(customerAge());
    // The cap moves with the entry age, so it is a rule, while the paying-term minimum above is a
    // constant set once. At 70 it leaves 85 - 70 = 15 years.
    form.rule([] { MyGlobals.PT_Max = participatingTermCap(); });
    form.slider("Premium-paying term", SliderPPTPLM_mc_824()).opens(10);
    form.slider("Policy term", SliderPTPLM_mc_825()).opens(20);
    // The QLN page uses the same stepper, but prices from PLM_Premium, while priced() here reads
    // Annualiser_Premium.
    addPremium(form, Stepper_QLN_Premium_MC_840());
    form.choice("Bonus option", PLM_PopUpOptions_mc_827()).opens("Option2_MC");
    // The life cover is passed as a function, so it is priced from the fields as they stand when
    // it is called.
    addPickedRider(form, {.picks = {{PopUpRiderPLM_MC_829()}},
                          .lifeCover = [] { return priced().lifeCover(); },
                          .proposerAge = SliderPLMProposerAge_mc_830(),
                          .accidentSum = Stepper_PLMRiderSumAssured02_MC_823(),
                          .ceiling = MyGlobals.PLM_Rider_SAMax});
    form.sell(result);
}

}  // namespace kavozel
