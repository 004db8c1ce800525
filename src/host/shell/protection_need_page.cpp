/*
 * Measures the cover a family still lacks: expenses up to a chosen age plus the loan, less the
 * cover held. The controls fill MyGlobals, result() gathers the fields into one Dependants value,
 * and the gap and the expense line are both worked out from it. The loan instalment stays out of
 * that sum and serves the repayment line alone.
 */
#include <cmath>

#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/shell/pages.hpp"
#include "pricing/basis.hpp"
#include "pricing/needs.hpp"
#include "shell/needs.hpp"

namespace kavozel {
namespace {

Article explanation() {
    return {
        "Protection requirement",
        {{"What it is", "The cover that would let the family meet its expenses and clear its loan."},
         {"How it is worked out", "The basic expenses up to the cover age are valued at " +
                                      percent(basis::interest) +
                                      " a year. The loan is added, and the cover already held is taken off."},
         {"The instalment",
          "It is not added, because the loan is counted in full. It shows how long the loan has left to run, "
          "leaving interest aside."}}};
}

// The tests come before the division, so an instalment of 0 never becomes a divisor. A part month
// counts as a whole one: 2000000 at 20000 is 100 months, and 2010000 is 100.5, shown as 101.
// Interest is left out, as the explanation tells the customer.
std::string loanRuns() {
    if (MyGlobals.Existing_Loan <= 0) return "No loan";
    if (MyGlobals.Existing_Loan_EMI <= 0) return "No instalment";
    const double instalments = std::ceil(MyGlobals.Existing_Loan / MyGlobals.Existing_Loan_EMI);
    return lakhGrouped(instalments) + (instalments == 1 ? " month" : " months");
}

Quote result() {
    // The expense is entered per month and valued per year, so 50000 goes in as 600000. The loan
    // and the cover are single sums and go in as they are.
    const Dependants needs{.age = whole(MyGlobals.CurrentAge),
                           .coverAge = whole(MyGlobals.QD_AgeCover),
                           .annualExpenses = 12 * MyGlobals.BasicExpense,
                           .loan = MyGlobals.Existing_Loan,
                           .existingCover = MyGlobals.InsuranceCover};
    // A cover age below the present age would give a negative term, so it is held at 0 for the
    // expense line. protectionGap() receives both ages as entered.
    const int term = std::max(0, needs.coverAge - needs.age);
    // The rounded gap goes to two fields: Protection_GAP feeds the figure shown here, and
    // Recommended_Sum_Assured replaces whatever the human life value page left there.
    MyGlobals.Recommended_Sum_Assured = MyGlobals.Protection_GAP = nearest(protectionGap(needs));
    return {.caption = "Protection gap",
            .figures = {{MyGlobals.Protection_GAP, "cover that is still needed"}},
            .lines = {
                {"Expenses for " + years(term), rupees(valueOfIncome(needs.annualExpenses, needs.age, term))},
                {"Plus the loan", rupees(needs.loan)},
                {"Less the cover held", rupees(needs.existingCover)},
                {"Loan repaid in", loanRuns()}}};
}

}  // namespace

void protectionNeedPage(Form& form) {
    form.info("How it works", ProReq_ToolTipPop_MC_119(), explanation);
    form.info("Disclaimer", QD_DisclaimerPop_MC_170(), disclaimer);
    form.info("Terms", QD_TermsPop_MC_175(), termsOfUse);

    addNeedsAge(form, 65);
    // Comparing NaN with 0 is false, so an age that was never set opens at 70, and so does a
    // stored 0. That differs from asBefore(), which would keep the 0.
    form.slider("Cover up to age", SliderQD_AgeCover_mc_152())
        .opens(MyGlobals.QD_AgeCover > 0 ? Value(MyGlobals.QD_AgeCover) : Value(70));
    form.stepper("Basic monthly expense", Stepper_BasicExpense_MC_162())
        .opens(asBefore(MyGlobals.BasicExpense, 50000));
    form.stepper("Existing loan", Stepper_ExistingLoan_MC_163())
        .opens(asBefore(MyGlobals.Existing_Loan, 2000000))
        .into(MyGlobals.Existing_Loan);
    form.stepper("Monthly instalment", Stepper_ExistingLoanEMI_MC_164())
        .opens(asBefore(MyGlobals.Existing_Loan_EMI, 20000))
        .into(MyGlobals.Existing_Loan_EMI);
    form.stepper("Existing insurance cover", Stepper_InsuranceCover_MC_158())
        .opens(asBefore(MyGlobals.InsuranceCover, 1000000))
        .into(MyGlobals.InsuranceCover);
    // Equal ages warn as well: 60 today with cover up to 60 makes a term of 0 years.
    form.warn(
        "errorMsg_txt", [] { return MyGlobals.QD_AgeCover <= MyGlobals.CurrentAge; },
        "The cover age is not above the age today, so no expenses are counted.");

    form.price(result);
    form.leadsTo("See the recommendation", "Recommendation");
}

}  // namespace kavozel
