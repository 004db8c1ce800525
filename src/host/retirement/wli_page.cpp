/*
 * Builds the page that quotes an income for life on one life or two, worked out from the premium
 * or from the income wanted. The form's controls fill MyGlobals, and policy() turns those fields
 * into a SavingsPolicy that the quote, the commuted value and the least-premium warning share. The
 * rule setTerms derives the policy term from the paying term, so it has to run before anything
 * that calls policy().
 */
#include "host/kit/annuity_quote.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/direction.hpp"
#include "host/kit/wording.hpp"
#include "host/retirement/annuity_rows.hpp"
#include "host/retirement/pages.hpp"
#include "retirement/wli.hpp"
#include "savings/stmk.hpp"

namespace kavozel {
namespace {

bool joint() { return MyGlobals.STMK_Option == stmkJointLifeIncome; }
bool atPartnerBank() { return MyGlobals.ChannelName == lomerBank.stored; }

Instalments instalments() {
    // Any stored word other than the monthly one counts as yearly.
    const Frequency& mode = MyGlobals.STMK_WLI_Frequency == monthly.word ? monthly : annually;
    return {mode.payments, basis::shareOf(mode.payments)};
}

SavingsPolicy policy() {
    const Savings terms =
        savingsForLifeIncome(annuitants(joint()), whole(MyGlobals.PPT), whole(MyGlobals.PolicyTerm));
    // The income entered is what the chosen mode pays in a year, and dividing by the factor gives
    // the yearly-mode income behind it. With a factor of 0.96, 120000 a year in monthly payments
    // stands for 125000.
    return savingsEitherWay(terms, MyGlobals.WLI_Premium, MyGlobals.WLI_Income / instalments().factor);
}

void setTerms() {
    MyGlobals.PT = MyGlobals.PolicyTerm = larger(MyGlobals.PPT, wli::shortestPolicyTerm);
    // Reads the term set just above, so the order matters: at age 55 with a term of 10,
    // commutation starts at 65.
    MyGlobals.CommutAgeMin = MyGlobals.CurrentAge + MyGlobals.PolicyTerm;
}

void commute() {
    // commutedValue counts in years from the start, not in ages: at 55, a commutation age of 80 is
    // year 25.
    MyGlobals.CommutationValue =
        nearest(commutedValue(policy(), MyGlobals.CommutationAge - MyGlobals.CurrentAge));
}

Article keyFeatures() {
    return {"Key features",
            {{"An income for life",
              "The policy term is the premium-paying term, or " + years(wli::shortestPolicyTerm) +
                  " for a single premium. Life cover lasts until it ends, and on two lives is paid on the "
                  "second death. Then a level income runs for life, in "
                  "arrears; monthly payments add up to " +
                  percent(basis::shareOf(monthly.payments)) + " of the yearly one."},
             livesFeature(fromTo(wli::youngest, wli::oldest)),
             {"Commutation",
              "Once the policy term has ended, the income still to come can be given up for one sum: its "
              "value at that time. On two lives the commutation age is the first life's."}}};
}

Quote result() {
    const SavingsPolicy savings = policy();
    Quote quote = annuityQuote(asAnnuity(savings, instalments()), {fromGoal(), "income", premiumCaption(1)});
    quote.lines.push_back(
        {"Commuted at " + ageText(MyGlobals.CommutationAge), rupees(MyGlobals.CommutationValue)});
    // The capture copies the former illustration before this assignment replaces it, so the new
    // one can call the old one and add a column.
    quote.illustration = [savings, incomeAlone = quote.illustration] {
        Illustration shown = incomeAlone();
        Column commuted{"If commuted", {}, "Guaranteed"};
        // With a term of 10, years 1 to 9 show 0 and year 10 is the first with a value. The column
        // gets as many values as the first one, which keeps the rows level.
        for (int year = 1; year <= std::ssize(shown.columns.front().values); ++year)
            commuted.values.push_back(year < savings.terms.policyTerm ? 0 : commutedValue(savings, year));
        shown.columns.push_back(std::move(commuted));
        return shown;
    };
    return quote;
}

// Outside the agency a single life is not paid by a single premium, and one life is the only change that
// takes a paying term away.
std::string payingTermGone(const Option&, const Option& now) {
    const std::string because = "Under " + MyGlobals.STMK_Option.text() + ", premiums are paid for " +
                                listOf(wli::fewAnnualTerms) + " years";
    if (!fromPremium()) return takenAway(because, "premium-paying term", now.shown().text());
    // The premium entered stays, and is now paid each year.
    return takenAway(
        because, {{"premium-paying term", now.shown().text()},
                  {"annual premium", rupees(MyGlobals.WLI_Premium) + ", " + paidFor(whole(MyGlobals.PPT))}});
}

}  // namespace

void wholeLifeIncomePage(Form& form) {
    form.link("Other plan options", "STMK");
    form.info("Key features", {.close = "Close_MC", .hides = "KeyFeatures_MC"}, keyFeatures);
    form.info("Disclaimer", STMK_DisclaimerPop_MC_1160(), disclaimer);
    form.on(Operation::CommutCal, commute);
    // Eight rows leave a notice of two lines no room at the foot at the usual spacing.
    form.layOut(form.card().rect, slotsApart(61));

    addFirstAge(form, SliderSTMK_WLI_Age_mc_1185());
    form.choice("Plan option", choiceOf("STMK_Option_txt", MyGlobals.STMK_Option,
                                        {stmkSingleLifeIncome, stmkJointLifeIncome}))
        .opens(MyGlobals.STMK_Option);
    addSecondAge(form, SliderSTMK_WLI_2ndAge_mc_1184(), std::not_fn(joint));
    // The conditions run from narrow to broad. atPartnerBank also holds on two lives, so the joint
    // panel stands before it, and the last panel has no condition and takes what is left.
    form.choice("Premium-paying term",
                {{PopUpSTMK_WLI_PPT_Pemba_JL_MC_1193(), [] { return atPartnerBank() && joint(); }},
                 {PopUpSTMK_WLI_PPT_Pemba_SL_MC_1198(), atPartnerBank},
                 {PopUpSTMK_WLI_PPT_1_12_MC_1192(), channelIs(agency)},
                 {PopUpSTMK_WLI_PPT_1_5_6_10_MC_1190(), joint},
                 {PopUpSTMK_WLI_PPT_5_6_10_MC_1191()}})
        .opens("5 Pay")
        .saysWhenDropped("errorMsg_txt", payingTermGone);
    form.rule(setTerms);
    form.choice("Income mode", PopUpSTMK_WLI_IncomeMode_MC_1194());
    addDirection(form);
    form.stepper([] { return premiumCaption(whole(MyGlobals.PPT)); }, SliderWLI_PayPr_mc_1188())
        .opens(200000)
        .into(MyGlobals.WLI_Premium)
        .when(fromPremium);
    form.stepper("Required yearly income", SliderWLI_Annual_mc_1189())
        .opens(120000)
        .into(MyGlobals.WLI_Income)
        .when(fromGoal);
    // Working from the income, the premium has no stepper to bound it, so the premium worked out
    // by policy() is held against that stepper's floor.
    warnOfLeastPremium(
        form, SliderWLI_PayPr_mc_1188().floor, [] { return policy().premium; }, MyGlobals.WLI_Income);
    form.slider("Commutation age", SliderSTMK_WLI_Commut_Age_mc_1196()).opens(80);
    form.sell(result);
}

}  // namespace kavozel
