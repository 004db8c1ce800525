/*
 * Builds two pages of one plan: stmkPage(), with a choice of plan options, and stmkPosPage(), the
 * endowment alone on fixed pairs of terms. The chosen option sits in MyGlobals.STMK_Option, and
 * small predicates over it, the payment option and the channel decide which rows are offered.
 * terms() reads the same option, so the rows and the priced policy follow one state. Choosing an
 * income for life leaves for another page. Both pages end in sellWith(), which adds the proposer's
 * age to the rider and hands terms() on.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "riders/income_plan_picks.hpp"
#include "savings/stmk.hpp"
#include "savings/stmk_terms.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using namespace stmk;

constexpr const char* lifeIncomePage = "STMK_WLI";

// Looked up at each call, so the predicates below follow the option as it changes. The key is the
// stored text, not the words shown to the customer.
const PlanOption& chosenOption() { return planOptionOf(MyGlobals.STMK_Option.text()); }
bool paysIncome() { return chosenOption().regularIncome; }
bool isEndowment() { return !paysIncome(); }
bool paysForLife() { return chosenOption().forLife; }
bool atPartnerBank() { return MyGlobals.ChannelName == lomerBank.stored; }

bool paysRegularly() { return MyGlobals.STMK_PlanOption == regularPay; }
// Decides which premium-paying row the endowment gets: a list of pairs for regular pay on every
// channel and for limited pay at the partner bank, the slider otherwise. A single premium
// therefore uses the slider.
bool hasFixedPairs() {
    return paysRegularly() || (atPartnerBank() && MyGlobals.STMK_PlanOption == limitedPay);
}

// An option that a new age takes away, and the one that the plan goes back to.
std::string droppedOption(const Option& dropped, const Option& now) {
    // The dropped option is judged by its own stored text, since the global speaks for the option
    // now in force. A life income has only a lower age limit, so its range is worded differently.
    const std::string ages = planOptionOf(dropped.storedValue().text()).forLife
                                 ? "from " + plainText(youngestForLifeIncome)
                                 : fromTo(youngestForIncome, oldestForIncome);
    const std::string because = dropped.shown().text() + " is for entry ages " + ages;
    // If an income option is still in force, the option is the one thing to report. Otherwise the
    // endowment's terms are read from the globals, which must already hold their new values.
    if (paysIncome()) return takenAway(because, "plan option", now.shown().text());
    // The endowment's rows take over from the income's, each at its own value.
    return takenAway(because, {{"plan option", now.shown().text()},
                               {"payment option", MyGlobals.STMK_PlanOption.text()},
                               {"premium-paying term", years(MyGlobals.PPT)},
                               {"policy term", years(MyGlobals.PolicyTerm)}});
}

// A pair of the point-of-sale form that the age takes away: the shortest is for adults, and only the later
// pairs go on past oldestForEveryPair, the longest of them to oldestForLongestPair.
std::string counterPairGone(const Option& gone, const Option& now) {
    // Finds the pair by its wording. The result is read directly, so each text that the form can
    // show has to equal the text() of an entry in counterPairs.
    const TermPair pair = *std::ranges::find(counterPairs, gone.shown().text(), &TermPair::text);
    // The last entry of laterPairs is taken to be the longest pair, so the order of that table
    // matters.
    const int last = !holds(laterPairs, pair)           ? oldestForEveryPair
                     : pair == std::end(laterPairs)[-1] ? oldestForLongestPair
                                                        : oldestAtCounter;
    // A pair open to children is given an upper limit only; the others start at youngestAdult.
    const std::string ages =
        holds(childPairs, pair) ? "up to " + plainText(last) : fromTo(youngestAdult, last);
    return takenAway(gone.shown().text() + " is for entry ages " + ages, pairInASentence, now.shown().text());
}

// The endowment's fixed pairs differ by how it is paid.
std::string fixedPairGone(const Option&, const Option&) {
    std::vector<std::string> paying;
    // Spans give the two tables a common type, which the conditional needs. The choice of table
    // matches the popups of the row that reports through this function.
    for (const TermPair pair : paysRegularly() ? std::span<const TermPair>(regularPayPairs)
                                               : std::span<const TermPair>(partnerBankPairs))
        paying.push_back(plainText(pair.paying));
    return takenAway(
        "With " + MyGlobals.STMK_PlanOption.text() + ", premiums are paid for " + listOf(paying) + " years",
        "premium-paying term", years(MyGlobals.PPT));
}

// An income for life has no case of its own, because stmkPage() jumps to lifeIncomePage when one
// is chosen.
Savings terms() { return paysIncome() ? paying(afterTerm(incomeYears)) : maturing(); }

Article keyFeatures() {
    return {"Key features",
            {{"Three kinds of guarantee",
              "The endowment pays one sum when the policy term ends. The regular income, for entry ages " +
                  fromTo(youngestForIncome, oldestForIncome) + ", starts a year after that and lasts " +
                  years(incomeYears) + ". " + incomeAfterTermOnDeath() +
                  " The whole-life income, for entry ages from " + plainText(youngestForLifeIncome) +
                  ", lasts as long as one life, or either of two. Not every channel offers all three."},
             lifeCoverFeatureWithSinglePay(),
             pickedRiderFeature(),
             termRiderFeature()}};
}

// "5, 6 or 10 years of a term of 10 to 20"
std::string counterTerms() {
    std::vector<std::string> paying;
    // Starts from the first pair, so the table must not be empty.
    int shortest = counterPairs[0].policy;
    int longest = shortest;
    for (const TermPair pair : counterPairs) {
        // Several pairs can share a paying term, and each is named once, at its first appearance.
        // Pairs of 5 and 10, 5 and 15, and 10 and 20 years would read "5 or 10 years of a term of
        // 10 to 20". The table's order is the order of the words.
        if (std::ranges::find(paying, plainText(pair.paying)) == paying.end())
            paying.push_back(plainText(pair.paying));
        shortest = std::min(shortest, pair.policy);
        longest = std::max(longest, pair.policy);
    }
    return listOf(paying) + " years of a term of " + fromTo(shortest, longest);
}

Article keyFeaturesAtTheCounter() {
    return {"Key features",
            {{"A guaranteed sum",
              "The point-of-sale form is the endowment alone: one sum, paid when the policy term ends."},
             {"Ages and terms", "Entry ages are " + fromTo(youngest, oldestAtCounter) + ". Pay " +
                                    rupees(leastPremium) + " a year or more, for " + counterTerms() +
                                    ". The terms on offer depend on the age."},
             lifeCoverFeature(),
             {"One rider", "The waiver pays the remaining premiums if the proposer dies or is disabled."}}};
}

void addEndowmentTerms(Form& form) {
    const auto allow = [](PayingTerms terms) {
        // The limits are captured by value, since the function is kept by the form after allow()
        // returns. Inside it, terms is the parameter and not the page's terms().
        return [=] {
            MyGlobals.MinPPT = terms.shortest;
            MyGlobals.MaxPPT = terms.longest;
        };
    };
    form.on(Operation::Endo_SinglePay_Select, allow(singlePayTerms));
    form.on(Operation::Endo_LimitedPay_Select, allow(limitedPayTerms));
    form.on(Operation::Endo_RegularPay_Select, allow(regularPayTerms));

    form.choice("Payment option", PopUpPremPayOpt_STMK_Endo_MC_1171()).opens(limitedPay).when(isEndowment);
    form.slider("Premium-paying term", SliderPPT_STMK_Endo_MC_1172())
        .opens(10)
        .when(isEndowment)
        .when(std::not_fn(hasFixedPairs));
    // Carries the same label as the slider above and the opposite condition, so the endowment has
    // one of the two at a time. The regular-pay popup has its own condition; the other is left for
    // limited pay at the partner bank.
    form.choice("Premium-paying term", {{STMK_PopUp_PPT_PT_Endo_RP_mc_1174(), paysRegularly},
                                        {STMK_PopUp_PPT_PT_Endo_Pemba_mc_1173()}})
        .opens(10)
        .unit("years")
        .saysWhenDropped("errorMsg_txt", fixedPairGone)
        .when(isEndowment)
        .when(hasFixedPairs);
    form.term("Policy term", "PolicyTerm_txt", [] { return MyGlobals.PolicyTerm; }).when(isEndowment);
}

// The income's terms come in two sets. Starting from a premium, the customer picks a pair of terms
// from the channel's popup; starting from a goal, a horizon is picked and the paying term follows
// from it.
void addIncomeTerms(Form& form) {
    form.choice(pairLabel, {{STMK_PopUp_PPT_PT_RegInc_Agency_mc_1167(), channelIs(agency)},
                            {STMK_PopUp_PPT_PT_RegIncPemba_mc_1169(), atPartnerBank},
                            {STMK_PopUp_PPT_PT_RegIncome_mc_1166()}})
        .opens("PPT 10, PT 11 years")
        .when(paysIncome)
        .when(fromPremium);
    form.term("Income period", "IncomePeriod_txt", incomeYears).when(paysIncome).when(fromPremium);

    // Both tests are needed: the endowment can start from a goal too, and it has its own term
    // rows.
    const Condition byHorizon = [] { return paysIncome() && fromGoal(); };
    form.field("Horizon_txt");
    form.choice(pairLabel, STMK_PopUpHorizonOpt2_mc_1154()).when(byHorizon);
    form.readout("Last policy year starts in", horizonYearField).when(byHorizon);
    // Bound to the same condition as the horizon rows, so that it does not overwrite a paying term
    // chosen in another row.
    form.rule([] { MyGlobals.PPT = payingTermForHorizon(MyGlobals.Horizon); }).when(byHorizon);
}

// Shared by both pages. The opening sum of 2,000,000 is 40 steps of 50,000, and leastMaturitySum
// is the floor. The goal is tied to the endowment, which on the point-of-sale page is the option
// set at the start.
Goal maturityGoal() {
    return {.amount = {.placedAs = "MaturitySum_Stepper_MC",
                       .holds = true,
                       .text = "MaturitySum_txt",
                       .step = 50000,
                       .floor = leastMaturitySum},
            .opening = 2000000,
            .label = "Maturity sum wanted",
            .offered = isEndowment};
}

void sellWith(Form& form, PickedRider rider) {
    // This plan's slider takes ProposerMaxAge as the width of its range.
    form.rule([] { MyGlobals.ProposerMaxAge = oldestProposer(MyGlobals.PPT) - youngestProposer; });
    rider.proposerAge = STMK_SliderProposerAge_mc_1159();
    sellGuaranteed(form, terms, std::move(rider));
}

}  // namespace

void stmkPage(Form& form) {
    form.link("Whole-life income", lifeIncomePage);
    form.info("Key features", {.close = "Close_MC", .hides = "KeyFeatures_MC"}, keyFeatures);
    form.info("Disclaimer", STMK_DisclaimerPop_MC_1160(), disclaimer);
    form.info("Terms", STMK_TermsPop_MC_1161(), termsOfUse);

    // Seven rows under the tabs leave a notice of two lines little room at the foot.
    form.layOut(form.card().rect, slotsApart(64));
    form.tab("Plan");
    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    // The popups run from the particular to the general, and the last has no condition. The age
    // test applies to a life income alone, and an option that falls away is explained by
    // droppedOption().
    form.choice("Plan option", {{PopUpSTMK_Option_MC_1151(), isChild},
                                {PopUpSTMK_Option2b_MC_1164(), channelIs(brennaSfb)},
                                {PopUpSTMK_OptionWithRI_MC_1162(), ageUpTo(oldestForIncome)},
                                {PopUpSTMK_Option2A_MC_1163()}})
        .provided([] { return !paysForLife() || MyGlobals.CurrentAge >= youngestForLifeIncome; })
        .saysWhenDropped("errorMsg_txt", droppedOption);
    // The jump hangs on the option itself, so it comes with the choice and needs no button.
    form.rule([&form] { form.jump(lifeIncomePage); }).when(paysForLife);
    addEndowmentTerms(form);
    addIncomeTerms(form);
    // The two goals have opposite conditions, so one is offered at a time: a maturity sum for the
    // endowment, an income otherwise.
    addPremiumOrGoal(form, terms, STMK_Goal_Stepper_2_MC_1165(),
                     {maturityGoal(), {.amount = STMK_Stepper_MthInc_MC_1150(), .offered = paysIncome}});
    form.tab("Rider");
    sellWith(form, anyRider(STMK_TermRiderSumAssured2_MC_1156()));
}

void stmkPosPage(Form& form) {
    form.info("Key features", {.close = "Close_MC", .hides = "KeyFeatures_MC"}, keyFeaturesAtTheCounter);
    form.info("Disclaimer", STMK_DisclaimerPop_POS_MC_1175(), disclaimer);
    form.info("Terms", STMK_TermsPop_MC_1161(), termsOfUse);

    // This page has no plan-option row, so the option is set here. Without it, terms() and the
    // maturity goal would follow whatever option the global held before.
    MyGlobals.STMK_Option = stmkEndowment;
    form.slider("Entry age", hostAgeSlider(youngest, oldestAtCounter)).opens(customerAge());
    form.choice(pairLabel, {{STMK_PopUp_PPT_PT_Opt3_mc_1168(), isChild},
                            {STMK_PopUp_PPT_PT_mc_1153(), ageUpTo(oldestForEveryPair)},
                            {STMK_PopUp_PPT_PT_Opt2_mc_1155()}})
        .opens("PPT 10, PT 20 years")
        .saysWhenDropped("errorMsg_txt", counterPairGone);
    // The popup's pair leaves the policy term in PT, while texts and rows shared with the other
    // page read PolicyTerm.
    form.rule([] { MyGlobals.PolicyTerm = MyGlobals.PT; });
    addPremiumOrGoal(form, terms, STMK_Goal_Stepper_2_MC_1165(), {maturityGoal()});
    sellWith(form, {.picks = {{PopUpRiderNoTerm_MC_617()}}});
}

}  // namespace kavozel
