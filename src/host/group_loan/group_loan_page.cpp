/*
 * Lays out the group loan form and ties its inputs to the pricing. groupLoanPage adds the header
 * panels first, then a tab for the borrowers and a tab for the loan, and last hands over loanQuote
 * to price the result. The inputs meet in MyGlobals: twoBorrowers() reads the coverage choice from
 * there, and the conditions and rules added here write the shares and the longest term back to it.
 */
#include "group_loan/jwp.hpp"
#include "group_loan/jwp_rules.hpp"
#include "host/group_loan/loan_quote.hpp"
#include "host/group_loan/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

using namespace jwp;

// The limits in the text come from the constants of the rules, so a changed limit changes the
// wording too. The last section relies on the order of benefits: entries 1 and 2 have to be the
// two options that cover illnesses.
Article keyFeatures() {
    return {
        "Key features",
        {{"Cover that falls with the loan",
          "The sum assured is the amount borrowed. In each year the cover is what would still be owed if the "
          "loan were repaid in level yearly instalments, at a sample rate for its type."},
         {"One or two borrowers", "Borrowers are aged " + fromTo(youngest, oldest) +
                                      ", and each pays one premium for their own share. Spouses can each "
                                      "insure up to the whole loan; other borrowers divide it between them."},
         {"Terms", "The loan runs for " + fromTo(shortestTerm, longestLoan) +
                       " years, and ends by the time the older borrower is " + plainText(lastCoveredAge) +
                       ". The cover can end before the loan does. A new age for the first borrower sets both "
                       "terms back to " +
                       years(shortestTerm) + "."},
         {"Critical illness",
          "For a higher premium, the cover is also paid if a borrower has a critical illness. One option "
          "covers " +
              plainText(benefits[1].illnesses) + " illnesses, the other " + plainText(benefits[2].illnesses) +
              "."}}};
}

void limitLoanTerm() {
    // The second age counts only for joint cover. Ages 40 and 50 give 50 when two borrow, but 40
    // when the first borrows alone, whatever age the hidden slider still holds.
    const double older = larger(MyGlobals.CurrentAge, twoBorrowers() ? MyGlobals.CurrentAge2LI : Value(0));
    MyGlobals.JW_MAX_PT = smaller(longestLoan, lastCoveredAge - older);
}

void giveWholeLoanToFirst() {
    MyGlobals.JW_PriLoanShare = wholeLoan;
    MyGlobals.JW_SecLoanShare = 0;
}

void addBorrowers(Form& form) {
    // Wraps the function, not its present result, so that the answer can follow a later change of
    // coverage.
    const Condition alone = std::not_fn(twoBorrowers);
    form.choice("Coverage", PopUpJWCoverage_MC_1044()).opens(std::string(singleLife));
    form.slider([] { return twoBorrowers() ? "First borrower's age" : "Borrower's age"; },
                SliderInsuredAgeJWP_mc_1031())
        .opens(customerAge())
        .unit("");
    form.slider("Second borrower's age", SliderInsuredAgeJWP2LI_mc_1045())
        .opens(32)
        .unit("")
        .coveredBy("Dummy_MC", alone);
    form.choice("Relation", PopUpJWRelation_MC_1043()).coveredBy("Dummy_MC", alone);
    form.slider("First borrower's share", SliderGroupLoanPriShare_MC_1047())
        .opens(wholeLoan)
        .unit(percentSign)
        .coveredBy("Dummy_MC", alone);
    form.slider("Second borrower's share", SliderGroupLoanSecShare_MC_1056())
        .opens(wholeLoan)
        .unit(percentSign)
        .coveredBy("Dummy_MC", alone);
    // Without this, a share below the whole loan, set while there were two borrowers, would go on
    // reducing the cover of a borrower who is now alone.
    form.rule(giveWholeLoanToFirst).when(alone);
}

void addLoan(Form& form) {
    form.choice("Loan type", PopUpJWTypePlan_MC_1042());
    form.stepper("Sum assured", Stepper_JWSumAssured_MC_1051()).opens(2500000).into(MyGlobals.JW_SumAssured);
    // The limit depends on ages and coverage that can change after the form is built, so it is a
    // rule and not a sum done once here.
    form.rule(limitLoanTerm);
    form.slider("Loan term", SliderGroupLoanTerm_MC_1054()).opens(20);
    form.slider("Policy term", SliderGroupPolicyTerm_MC_1055()).opens(20);
    form.choice("Plan benefit", PopUpJW_PlanBenefit_MC_1057());
}

}  // namespace

void groupLoanPage(Form& form) {
    form.info("Key features", JWP_KeyFeaturesPop_MC_1029(), keyFeatures);
    form.info("Disclaimer", JWP_DisclaimerPop_MC_1062(), disclaimer);
    form.info("Terms", JWP_TermsPop_MC_1067(), termsOfUse);
    form.tab("Borrowers");
    addBorrowers(form);
    form.tab("Loan and cover");
    addLoan(form);
    form.sell(loanQuote);
}

}  // namespace kavozel
