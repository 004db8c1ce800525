#include "host/group_loan/loan_quote.hpp"

#include <map>
#include <utility>

#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

struct Borrower {
    std::string name;
    CoverPolicy policy;
    double illnessPremium;

    // The smallest shares would otherwise round to nothing.
    double premium() const { return policy.terms.sum > 0 ? larger(1, policy.premium + illnessPremium) : 0; }
};

Loan loan() {
    static const std::map<std::string, double> interest = {
        {"Home Loan", basis::homeLoanInterest},         {"Home Equity", basis::homeEquityInterest},
        {"Business Loan", basis::businessLoanInterest}, {"Personal Loan", basis::personalLoanInterest},
        {"4 Wheeler", basis::carLoanInterest},          {"2 Wheeler", basis::twoWheelerInterest}};
    return {whole(MyGlobals.JW_LoanTerm), interest.at(MyGlobals.JW_TypePlan.text())};
}

double illnessPremium(const Cover& cover) {
    if (MyGlobals.JW_PlanBenefit == "Death Benefit") return 0;
    const bool seven = MyGlobals.JW_PlanBenefit == "Death Benefit + Critical Illness 7";
    return nearest(riderPremium(seven ? basis::sevenIllnesses : basis::tenIllnesses, cover));
}

Borrower insure(std::string name, double age, double share) {
    const Cover cover{.lives = whole(age),
                      .payingTerm = 1,
                      .policyTerm = whole(MyGlobals.JW_PolicyTerm),
                      .sum = MyGlobals.JW_SumAssured * share / 100,
                      .fallsWith = loan()};
    return {std::move(name), price(cover), illnessPremium(cover)};
}

std::vector<Borrower> borrowers() {
    std::vector<Borrower> all{insure(twoBorrowers() ? "First borrower" : "Borrower", MyGlobals.CurrentAge,
                                     MyGlobals.JW_PriLoanShare)};
    if (twoBorrowers())
        all.push_back(insure("Second borrower", MyGlobals.CurrentAge2LI, MyGlobals.JW_SecLoanShare));
    return all;
}

Illustration illustrate(const std::vector<Borrower>& insured, double sum, const Quote& quote) {
    const Cover& first = insured.front().policy.terms;
    const Loan& repaid = *first.fallsWith;
    std::vector<double> owed;
    for (int year = 1; year <= repaid.term; ++year) owed.push_back(sum * repaid.owed(year));

    Illustration shown{quote.caption,
                       quote.figures,
                       first.lives.age(),
                       {{"Premium", {quote.sale.premium}}, {"Owed at start of year", owed}}};
    Tone tone = Tone::green;
    for (const Borrower& borrower : insured) {
        const std::vector<double> cover = yearly(borrower.policy.flows, &Year::onDeath);
        shown.columns.push_back({borrower.name, cover, "Cover"});
        shown.curves.push_back({borrower.name + "'s cover", cover, std::exchange(tone, Tone::blue), false});
    }
    shown.curves.push_back({"Loan owed", owed, Tone::dashed, false});
    shown.footnote = "The loan is taken to bear " + percent(repaid.interest) + " a year.";
    if (insured.size() > 1) shown.footnote += " Ages are the first borrower's.";
    return shown;
}

}  // namespace

bool twoBorrowers() { return MyGlobals.JW_Coverage == "Joint Life"; }

Quote loanQuote() {
    const std::vector<Borrower> insured = borrowers();
    const int term = whole(MyGlobals.JW_PolicyTerm);
    Quote quote{.caption = premiumCaption(1), .sale = {0, 1, term}};
    double forIllness = 0;
    for (const Borrower& borrower : insured) {
        quote.lines.push_back({borrower.name + "'s cover", rupeesOrNone(borrower.policy.terms.sum)});
        quote.lines.push_back({borrower.name + "'s premium", rupeesOrNone(borrower.premium())});
        quote.sale.premium += borrower.premium();
        forIllness += borrower.illnessPremium;
    }
    if (quote.sale.premium == 0) {
        quote.obstacle = "Give at least one borrower a share of the loan.";
        return quote;
    }
    quote.figures = {{quote.sale.premium, paidFor(1) + ", for " + years(term) + " of cover"}};
    quote.lines.push_back({"Of it for critical illness", rupeesOrNone(forIllness)});
    quote.lines.push_back({"Loan interest assumed", percent(loan().interest)});
    quote.lines.push_back(
        {"Owed in year " + plainText(term), rupees(MyGlobals.JW_SumAssured * loan().owed(term))});
    quote.illustration = [insured, sum = MyGlobals.JW_SumAssured, head = quote] {
        return illustrate(insured, sum, head);
    };
    return quote;
}

}  // namespace kavozel
