/*
 * Builds the page of an income plan with an immediate and two deferred variants, and prices what
 * is chosen. Rows, rules and operations all work on the shared MyGlobals: rows leave the choices
 * there, the helpers bound in bindOperations keep the policy term and the income years within the
 * plan's rules, and result reads the settled values into a Savings for savingsQuote. Small
 * predicates on the variant and the start decide which rows apply. htsPage sets the paying-term
 * limits and binds the operations before it adds rows, and sells the result last.
 */
#include <cmath>

#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "host/savings/special_date_rows.hpp"
#include "savings/htp.hpp"
#include "savings/hts.hpp"
#include "widgets/channels.hpp"

namespace kavozel {
namespace {

using namespace hts;

// The variant is looked up by its text at each call and not kept, so the predicates below still
// hold as row conditions after the customer picks another variant.
const PlanVariant& chosenVariant() { return variantOf(MyGlobals.HTS_PlanVarient.text()); }
bool immediate() { return chosenVariant().immediate; }
bool returnsPremiums() { return chosenVariant().returnsPremiums; }
bool startsAtOnce() { return immediate() && MyGlobals.HTS_IncomeTerm == youngestImmediateStart; }
// A stored "Yes" counts only while the income starts at once. With a later start or another
// variant, the income is priced without a lead even if that answer is still stored.
bool onSpecialDate() { return startsAtOnce() && MyGlobals.SpecialDate_YN == "Yes"; }

std::vector<std::string> returnedPremiumTermTexts() {
    std::vector<std::string> texts;
    for (const int term : returnedPremiumTerms) texts.push_back(plainText(term));
    return texts;
}

// A deferred income starts in one of the years after the paying term that the start options offer.
std::string deferredStarts() { return fromTo(1, static_cast<double>(htsIncomeStarts().size())); }

Article keyFeatures() {
    return {
        "Key features",
        {{"A guaranteed income", "Paid every year from its start to the end of the policy term. " +
                                     incomeDuringTermOnDeath() + " Entry ages are " +
                                     fromTo(youngest, oldest) + ", premiums are paid for " +
                                     fromTo(shortestPayingTerm, longestPayingTerm) +
                                     " years, and the policy ends by " + ageText(lastCoverAge) + "."},
         {"Immediate Income", "For entry ages up to " + plainText(oldestForImmediateIncome) +
                                  ". It starts after " +
                                  fromTo(youngestImmediateStart, latestImmediateStart) +
                                  " years, while you may still be paying. The policy term is " +
                                  plainText(shorterImmediateTerm) + " or " + years(longerImmediateTerm) +
                                  ", but only " + plainText(shorterImmediateTerm) + " if you pay for " +
                                  years(shortestPayingTerm) + " through " + std::string(nrvkBank.name) + "."},
         {"Deferred Income with ROP (return of premiums)",
          "Pay for " + listOf(returnedPremiumTermTexts()) + " years. The income starts " + deferredStarts() +
              " years later, and all the premiums are returned at the end "
              "of a term of up to " +
              years(withReturn.longestTerm) + "."},
         {"Forward Bound (Deferred Income)",
          "Starts " + deferredStarts() +
              " years after the premium-paying term and runs to the end of a term of up to " +
              years(forwardBound.longestTerm) + ". It is higher, because no premiums are returned."},
         lifeCoverFeature()}};
}

Article aboutSpecialDate() {
    return {"Special date",
            {{"",
              "An immediate income that starts in the first year can be paid on a date of your choice, such "
              "as a birthday, in place of the policy anniversary. Each payment then comes earlier, and is "
              "discounted at " +
                  percent(basis::interest) + " a year for that time. " + policyYearNote}}};
}

// The immediate income is for the ages at which its shorter term ends by lastCoverAge.
std::string variantGone(const Option& gone, const Option& now) {
    // The reason comes from the option that went, but the policy term is read from MyGlobals, so
    // it must already be fitted to the new variant when this runs.
    return takenAway(gone.shown().text() + " is for entry ages up to " + plainText(oldestForImmediateIncome),
                     {{"plan variant", now.shown().text()}, {"policy term", years(MyGlobals.PT)}});
}

// Its longer term must end by lastCoverAge too, and one channel sells only the shorter with the shortest
// paying term.
std::string longerTermGone() {
    // The channel's rule wins when both reasons hold, since the age limit is named only where that
    // rule does not apply.
    const bool shorterOnly = MyGlobals.ChannelName == nrvkBank.stored && MyGlobals.PPT == shortestPayingTerm;
    const std::string because = !shorterOnly ? "The policy must end by " + ageText(lastCoverAge)
                                             : "Through " + std::string(nrvkBank.name) + ", paying for " +
                                                   years(shortestPayingTerm) + " takes the " +
                                                   plainText(shorterImmediateTerm) + "-year term";
    return takenAway(because, "policy term", years(shorterImmediateTerm));
}

// Sets the limits, then moves the term inside them. Age can lower the upper one: if lastCoverAge
// were 85, an age of 65 would leave 20 years, and a chosen term of 25 would become 20.
void fitPolicyTerm(double shortest, double longest) {
    MyGlobals.PTMin = shortest;
    MyGlobals.PTMax = smaller(longest, lastCoverAge - MyGlobals.CurrentAge);
    // The upper limit is applied last, so if age pushes PTMax below the shortest term, PTMax wins.
    MyGlobals.PT = std::fmin(std::fmax(MyGlobals.PT, shortest), MyGlobals.PTMax);
}

// The immediate income has two terms only, and not always the longer.
void fitImmediateTerm() {
    // This is the condition that longerTermGone tests to explain the loss, so the two must change
    // together.
    const bool shorterOnly = MyGlobals.ChannelName == nrvkBank.stored && MyGlobals.PPT == shortestPayingTerm;
    fitPolicyTerm(shorterImmediateTerm, shorterOnly ? shorterImmediateTerm : longerImmediateTerm);
    // Age can leave room for more than the shorter term but less than the longer. The clamp then
    // gives a term in between, which is not sold, so it drops to the shorter.
    if (MyGlobals.PT < longerImmediateTerm) MyGlobals.PT = shorterImmediateTerm;
}

// Writes consecutive years through the pointers in list order: with an earliest year of 11, the
// fields get 11, 12, 13 and so on.
void offerIncomeStarts(double earliest) {
    for (Real* start : htsIncomeStarts()) *start = earliest++;
}

// The first income year and the last policy year both count, hence the added one: a term of 20
// with the first income in year 11 gives 20 - 11 + 1 = 10 incomes.
void countIncomeYears() { MyGlobals.IncomeTerm = MyGlobals.PT - MyGlobals.HTS_IncomeTerm + 1; }

// The handlers read MyGlobals when they run, so they can be bound before any row exists. The first
// group also keeps a reference to the form, which must outlive them.
void bindOperations(Form& form) {
    using enum Operation;
    // These inputs take the longer term away themselves, where its row would have, so they say so too.
    for (const Operation operation : {HTS_Max_PT2, HTS_Max_PT3, HTS_Max_PT_NRVK_All, NRVK_MinMax}) {
        form.on(operation, [&form] {
            // Read before the fit, which may overwrite PT. Afterwards the loss of the longer term
            // could no longer be noticed.
            const bool longer = MyGlobals.PT == longerImmediateTerm;
            fitImmediateTerm();
            if (longer && MyGlobals.PT < longerImmediateTerm) form.leave("errorMsg_txt", longerTermGone());
        });
    }
    // Both deferred variants share this handler, as chosenVariant supplies the longest term of the
    // one picked. The shortest follows the paying term: if deferredYearsAfterPremiums were 5,
    // paying for 10 years would need a term of at least 15.
    const auto fitDeferredTerm = [] {
        fitPolicyTerm(MyGlobals.PPT + deferredYearsAfterPremiums, chosenVariant().longestTerm);
    };
    form.on(HTS_Max_PT_V2, fitDeferredTerm);
    form.on(HTS_Max_PT_V3, fitDeferredTerm);
    // A deferred income starts at the earliest in the year after the last premium, so paying for
    // 12 years offers year 13 first.
    form.on(genIncomeStartV2, [] { offerIncomeStarts(MyGlobals.PPT + 1); });
    form.on(HTS_IncomePeriod, countIncomeYears);
    form.on(diasble_SP_Date, [] { MyGlobals.SpecialDate_YN = "No"; });
}

Choice paymentDay() {
    Choice choice =
        choiceOf("SpecialDate_txt", MyGlobals.SpecialDate_YN, {"Policy anniversary", "Special date"});
    // onSpecialDate compares against these stored values, not the shown texts. They are set by
    // position, so the order of the two texts above matters.
    choice.options[0].stored = "No";
    choice.options[1].stored = "Yes";
    return choice;
}

// IncomeTerm must have been counted for the current start and term before this runs, because it is
// taken here as it stands.
Quote result() {
    const Savings terms{.lives = whole(MyGlobals.CurrentAge),
                        .payingTerm = whole(MyGlobals.PPT),
                        .policyTerm = whole(MyGlobals.PT),
                        .income = {.firstYear = whole(MyGlobals.HTS_IncomeTerm),
                                   .years = whole(MyGlobals.IncomeTerm),
                                   .early = onSpecialDate() ? specialDateLead() : 0},
                        .premiumsReturned = returnsPremiums() ? 1.0 : 0.0};
    Quote quote = savingsQuote(savingsFromPremium(terms, MyGlobals.Annualiser_Premium));
    // The note describes the yearly income, so that figure has to come first in the quote.
    if (onSpecialDate())
        quote.figures.front().note = "for " + years(terms.income.years) + ", every " + specialDateText();
    return quote;
}

}  // namespace

void htsPage(Form& form) {
    form.info("Key features", HTS_KeyFeaturesPop_MC_1223(), keyFeatures);
    form.info("Terms", HTS_TermsPop_MC_1241(), termsOfUse);
    form.info("Disclaimer", HTS_DisclaimerPop_MC_1240(), disclaimer);
    bindOperations(form);
    MyGlobals.MinPPT = shortestPayingTerm;
    MyGlobals.MaxPPT = longestPayingTerm;

    form.tab("Plan");
    form.slider("Entry age", SliderHTS_Age_mc_1224()).opens(customerAge());
    form.choice("Plan variant", PopUpHTS_PlanVarient_mc_1227())
        .provided([] { return !immediate() || MyGlobals.CurrentAge <= oldestForImmediateIncome; })
        .saysWhenDropped("errorMsg_txt", variantGone);
    // The last slider has no condition and serves the variant that is neither immediate nor
    // returns premiums.
    form.slider("Premium-paying term", {{SliderHTS_PPT_V1_mc_1228(), immediate},
                                        {SliderHTS_PPT_V2_mc_1235(), returnsPremiums},
                                        {SliderHTS_PPT_V3_mc_1237()}})
        .opens(10);
    // The immediate income picks from a list, the other variants use a slider under the same
    // label. Their conditions are opposites, so exactly one of the two rows applies.
    form.choice("Policy term", PopUpHTS_PT_mc_1229())
        .unit("years")
        .provided([] { return MyGlobals.PT <= MyGlobals.PTMax; })
        .saysWhenDropped("errorMsg_txt", [](const Option&, const Option&) { return longerTermGone(); })
        .when(immediate);
    form.slider("Policy term", SliderHTS_PT_V2_V3_mc_1236()).opens(25).when(std::not_fn(immediate));
    addPremium(form, SliderHTP_AP_mc_1204());

    form.tab("Income");
    // The fields get the years after the earliest start; youngestImmediateStart itself is not
    // written here.
    form.rule([] { offerIncomeStarts(youngestImmediateStart + 1); }).when(immediate);
    form.choice("Income starts after",
                {{PopUpHTS_IncomeStart_mc_1230(), immediate}, {PopUpHTS_IncomeStartV2_mc_1226()}})
        .aside("yearS_txt");
    // Stands after the choice of start, whose year it needs, and before the row that shows the
    // count.
    form.rule(countIncomeYears);
    form.term("Income period", "IncomePeriod_txt", [] { return MyGlobals.IncomeTerm; });
    form.choice("Paid on", paymentDay())
        .tip(form.place(HTS_ROP_ToolTip_mc_1234(), aboutSpecialDate))
        .coveredBy("", std::not_fn(startsAtOnce));
    addSpecialDate(form, SliderHTS_MM_mc_1233(), SliderHTS_DD_mc_1232(), Operation::check_Val_SP_Date,
                   onSpecialDate);
    form.sell(result);
}

}  // namespace kavozel
