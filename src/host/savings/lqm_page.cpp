/*
 * Builds two pages for one guaranteed income plan, a full one and a simpler point-of-sale form,
 * over the same MyGlobals fields. On the full page the customer picks the plan option and the
 * terms, and small rules derive the limits, the start years and the number of incomes. On the
 * point-of-sale page a single number, the horizon, goes through takeTermsFor, which sets the
 * option, both terms and the income. Either way, terms turns the fields into the Savings that is
 * priced. Rules stand after the rows whose values they read.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "riders/income_plan_picks.hpp"
#include "savings/lqm.hpp"

namespace kavozel {
namespace {

using namespace lqm;

bool paysDuringTerm() { return MyGlobals.Option2 == duringTerm; }

// A goal's paying terms, and the first incomes during the term that the horizon slider reaches.
std::vector<std::string> goalPayingTerms() {
    std::vector<std::string> terms;
    for (const TermPair pair : horizonPairs) terms.push_back(plainText(pair.paying));
    return terms;
}

std::vector<std::string> earlyHorizons() {
    std::vector<std::string> horizons;
    for (const TermPair pair : horizonPairs) {
        // Pairs whose early horizon lies below shortestHorizon are left out, so the article at the
        // counter names no year that cannot be chosen there.
        if (lqmEarlyHorizon(pair) >= shortestHorizon) horizons.push_back(plainText(lqmEarlyHorizon(pair)));
    }
    return horizons;
}

Choice planOptions() {
    Choice choice =
        choiceOf("LQM_Option_txt", MyGlobals.Option2, {"Income during the term", "Income from maturity"});
    // The stored values must be these constants, because paysDuringTerm compares Option2 with
    // duringTerm and not with the shown text.
    choice.options.front().stored = duringTerm;
    choice.options.back().stored = fromMaturity;
    return choice;
}

// PTMax comes first, as the longest paying term is worked out from it. An income during the term
// needs yearsAfterPremiums left over at the end: if age held PTMax to 20 and that constant were 5,
// premiums could be paid for 15 years at most.
void setTermBounds() {
    MyGlobals.PTMax = smaller(longestPolicyTerm, lastMaturityAge - MyGlobals.CurrentAge);
    MyGlobals.MinPPT = shortestPayingTerm;
    MyGlobals.MaxPPT =
        smaller(longestPayingTerm, MyGlobals.PTMax - (paysDuringTerm() ? yearsAfterPremiums : 0));
}

// How many years the income can start in, one after another.
int incomeStarts() { return static_cast<int>(lqmIncomeStarts().size()); }

// The income can start in any of those years after the premiums end, or from maturity on.
void offerIncomeStarts() {
    // The two options count from different points. During the term, the first start is the year
    // after the last premium, so paying for 10 years offers 11, 12 and on. From maturity, it is
    // the year in which the term ends, so a term of 20 offers 20, 21 and on.
    double year = paysDuringTerm() ? MyGlobals.PPT + 1 : MyGlobals.PolicyTerm;
    for (const FieldRef start : lqmIncomeStarts()) start.set(year++);
}

// During the term, the first income year and the last policy year both count: a term of 25 with a
// start in year 13 gives 25 - 13 + 1 = 13 incomes. From maturity the number is fixed, whatever the
// start.
void setIncomePeriod() {
    MyGlobals.IncomePeriod =
        paysDuringTerm() ? MyGlobals.PolicyTerm - MyGlobals.LQM_IncomeStartYr + 1 : laterIncomeYears;
}

// The year is stored first because setIncomePeriod reads it back. That also reads the plan option
// and the policy term, so a caller that changes those must do so before this call.
void startIncomeIn(double year) {
    MyGlobals.LQM_IncomeStartYr = year;
    setIncomePeriod();
}

// A horizon is the year of the first income. The short ones fall within the term of a pair.
void takeTermsFor(double horizon) {
    // Compares the horizon with the early income year of each pair and takes the first match.
    // Without a match the pointer stands at the end of the list, and the lines below do not follow
    // it.
    const auto* pair = std::ranges::find(horizonPairs, horizon, lqmEarlyHorizon);
    const bool early = pair != std::end(horizonPairs);
    MyGlobals.Option2 = early ? duringTerm : fromMaturity;
    // An early horizon takes the pair's own policy term. Any other horizon is itself the policy
    // term, so the income starts in the year in which the term ends.
    MyGlobals.PolicyTerm = early ? pair->policy : horizon;
    MyGlobals.PPT = early ? pair->paying : payingTermForHorizon(horizon);
    startIncomeIn(horizon);
}

// Handed to the selling helpers as a function, so it reads the fields as they are at each call and
// keeps nothing between calls.
Savings terms() { return paying({whole(MyGlobals.LQM_IncomeStartYr), whole(MyGlobals.IncomePeriod)}); }

// The number of start fields shapes the wording: with 5 of them, an income during the term starts
// 1 to 5 years after the premiums, but one from maturity at most 4 years later, as its first start
// is the maturity year itself.
Article keyFeatures() {
    return {
        "Key features",
        {{"Two kinds of guaranteed income",
          "During the term, it starts " + fromTo(1, incomeStarts()) +
              " years after the premium-paying term and runs to the end of the policy. " +
              incomeDuringTermOnDeath() + " From maturity, it starts when the policy term ends, or up to " +
              years(incomeStarts() - 1) + " later, and lasts " + years(laterIncomeYears) + ". " +
              incomeAfterTermOnDeath()},
         {"Ages and terms", "Entry ages are " + fromTo(youngest, oldest) + ". Pay " + rupees(leastPremium) +
                                " a year or more, for " + fromTo(shortestPayingTerm, longestPayingTerm) +
                                " years. The policy runs for " +
                                fromTo(shortestPolicyTerm, longestPolicyTerm) + " years, and ends by " +
                                ageText(lastMaturityAge) + "."},
         lifeCoverFeature(),
         pickedRiderFeature()}};
}

Article beforeYouBegin() {
    return {
        "Before you begin",
        {{"What to ask the customer",
          "The age of the life assured, and either what can be saved each year or the yearly income that is "
          "wanted, and from when. The waiver rider also needs the age of the proposer, who pays the "
          "premiums."},
         {"Using a goal", "A goal is reached by paying for " + listOf(goalPayingTerms()) +
                              " years. Start from a premium to choose other terms."}}};
}

// Two of the sentences pick horizonPairs by position, so the list needs at least three pairs, and
// reordering it changes what they say.
Article beforeYouBeginAtTheCounter() {
    return {"Before you begin",
            {{"The point-of-sale form", "For entry ages " + fromTo(youngestAtCounter, oldestAtCounter) +
                                            ", with fixed terms and no riders."},
             {"From a premium", "A budget of " + rupees(leastBudget) +
                                    " a year or more buys a guaranteed income for " +
                                    years(laterIncomeYears) + ", from the end of the policy term."},
             {"From a goal", "An income that starts after " + listOf(earlyHorizons()) +
                                 " years runs to the end of the policy term. One that starts after " +
                                 years(horizonPairs[1].policy) + ", or after " +
                                 fromTo(horizonPairs[2].policy, longestHorizon) + ", lasts " +
                                 years(laterIncomeYears) + "."},
             lifeCoverFeature()}};
}

void addTermsFromPremium(Form& form) {
    form.slider("Premium-paying term", SliderLQM_PPT_mc_756()).opens(10).when(fromPremium);
    form.slider("Policy term", SliderLQM_PT_mc_760()).opens(25).when(fromPremium);
    form.choice("First income after", PopUpLQM_IncomeStart_mc_758()).aside("yearS_txt").when(fromPremium);
    form.rule(setIncomePeriod).when(fromPremium);
    form.on(Operation::genIncomeStart_LQM, offerIncomeStarts);
    // A change of terms can move both the years on offer and the number of incomes, so this
    // operation refreshes the two together.
    form.on(Operation::LQM_IncomePeriod, [] {
        offerIncomeStarts();
        setIncomePeriod();
    });
}

// A goal whose policy would end after lastMaturityAge. Where the plan option has changed the list, the
// goal is another, and the row shows it under its own label.
std::string goalGone(const Option& gone, const Option& now) {
    // Both lists are built once, on the first call that reaches them, and serve only for
    // comparison with the option that went.
    static const Choice incomesDuringTerm = LQM_PopUpHorizonOpt1_mc_694();
    static const Choice incomesFromMaturity = LQM_PopUpHorizonOpt2_mc_696();
    // An option from the other list went because the plan option changed and not because of age,
    // so the age limit must not be given as the reason.
    if (!listsLike(paysDuringTerm() ? incomesDuringTerm : incomesFromMaturity, gone)) return "";
    const std::string because = "The policy must end by " + ageText(lastMaturityAge);
    if (!paysDuringTerm()) return takenAway(because, pairInASentence, now.shown().text());
    // The option names three terms at once, and each is said apart.
    return takenAway(because, {{"first income", "after " + years(MyGlobals.Horizon)},
                               {"premium-paying term", years(MyGlobals.PPT)},
                               {"policy term", years(MyGlobals.PolicyTerm)}});
}

void addTermsFromGoal(Form& form) {
    form.field("Horizon_txt");
    // The label is a function because it changes with the plan option, just as the list does.
    form.choice([] { return paysDuringTerm() ? "First income after" : pairLabel; },
                {{LQM_PopUpHorizonOpt1_mc_694(), paysDuringTerm}, {LQM_PopUpHorizonOpt2_mc_696()}})
        .provided([] { return MyGlobals.PolicyTerm <= MyGlobals.PTMax; })
        .saysWhenDropped("errorMsg_txt", goalGone)
        .when(fromGoal);
    // The horizon is the first income year itself. The period has to follow it before the row
    // below shows the number of years.
    form.rule([] { startIncomeIn(MyGlobals.Horizon); }).when(fromGoal);
    form.readout([] { return paysDuringTerm() ? "First income in" : "Last policy year starts in"; },
                 horizonYearField)
        .when(fromGoal);
    form.term("Income period", "IncomePeriod_txt", [] { return MyGlobals.IncomePeriod; }).when(fromGoal);
}

}  // namespace

void lqmPage(Form& form) {
    form.info("Before you begin", LQM_PreTermsPop_MC_765(), beforeYouBegin);
    form.info("Key features", LQM_KeyFeaturesPop_MC_145(), keyFeatures);
    form.info("Disclaimer", LQM_DisclaimerPop_MC_728(), disclaimer);
    form.info("Terms", LQM_TermsPop_MC_734(), termsOfUse);
    // Seven rows under the tabs leave a notice of three lines little room at the foot.
    form.layOut(form.card().rect, slotsApart(62));

    form.tab("Plan");
    form.slider("Entry age", SliderInsuredAgeLQM_mc_671()).opens(customerAge());
    form.choice("Plan option", planOptions());
    // Needs the age and the plan option from the rows above, and has to come before the goal's
    // choice, which drops options by PTMax.
    form.rule(setTermBounds);
    addTermsFromPremium(form);
    addTermsFromGoal(form);
    addPremiumOrGoal(form, terms, SliderLQM_AP_mc_757(), {{LQM_Stepper_MthInc_MC_679()}});
    form.tab("Rider");
    sellGuaranteed(form, terms, {.picks = {{PopUpRiderADDL_WOPP_MC_1197()}}});
}

// There is no row for the plan option here, because takeTermsFor derives it from the horizon in
// both directions.
void lqmPosPage(Form& form) {
    MyGlobals.Which_LQM = "POS LQM";
    form.info("Before you begin", POS_PreTermsPop_MC_785(), beforeYouBeginAtTheCounter);
    form.info("Disclaimer", POS_DisclaimerPop_MC_783(), disclaimer);

    form.slider("Entry age", SliderInsuredAgeLQM_POS_mc_776()).opens(customerAge());

    form.choice(pairLabel, LQM_Goal_PopUpHorizonOpt2_mc_755()).when(fromPremium);
    form.readout("First income in", "PolicyTerm_ICON_MC.PolicyTermYear_txt").when(fromPremium);
    // The policy term of the chosen pair is passed on as the horizon, and the option, the paying
    // term and the income are then all set from that one number.
    form.rule([] { takeTermsFor(MyGlobals.PolicyTerm); }).when(fromPremium);

    // The rule below keeps a reference to this row, so the form must hold it at the same address
    // while later rows are added.
    Row& horizon = form.slider("First income after", LQM_WQ_SliderHorizon_mc_690()).opens(14).when(fromGoal);
    form.rule([&horizon] { takeTermsFor(horizon.value()); }).when(fromGoal);
    // Shows the pair that takeTermsFor found for the slider's year, so it stands after that rule.
    form.readout(pairLabel, "Horizon2_txt",
                 [] {
                     return TermPair{whole(MyGlobals.PPT), whole(MyGlobals.PolicyTerm)}.text();
                 })
        .when(fromGoal);

    addPremiumOrGoal(form, terms, LQM_Goal_Stepper_2_MC_743(), {{LQM_Stepper_MthInc_MC_679()}});
    sellGuaranteed(form, terms);
}

}  // namespace kavozel
