/*
 * Prices the cover on a loan from the inputs in MyGlobals. loanQuote has insure price each
 * borrower's share, adds the premiums up and words the result; the year-by-year illustration is
 * left to a function stored in the quote. The list from borrowers() runs through the whole file:
 * it holds one or two entries, the first borrower at the front, so front() and back() are valid
 * and are the same entry for a single borrower.
 */
#include "host/group_loan/loan_quote.hpp"

#include <map>
#include <utility>

#include "group_loan/jwp_rules.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// One borrower's priced share. Both premiums are already rounded when they are stored, so the
// amounts shown separately add up exactly to premium().
struct Borrower {
    std::string name;
    CoverPolicy policy;
    double forDeath;
    double forIllness;

    double cover() const { return policy.terms.sum; }
    double premium() const { return forDeath + forIllness; }
};

// The smallest shares would otherwise be covered for nothing.
double charged(double premium, const Cover& cover) { return cover.sum > 0 ? larger(1, nearest(premium)) : 0; }

// The keys must match the texts that the loan type can take, because at() throws std::out_of_range
// for a name that is not in the map.
Loan loan() {
    static const std::map<std::string, double> interest = {
        {"Home Loan", basis::homeLoanInterest},         {"Home Equity", basis::homeEquityInterest},
        {"Business Loan", basis::businessLoanInterest}, {"Personal Loan", basis::personalLoanInterest},
        {"4 Wheeler", basis::carLoanInterest},          {"2 Wheeler", basis::twoWheelerInterest}};
    return {whole(MyGlobals.JW_LoanTerm), interest.at(MyGlobals.JW_TypePlan.text())};
}

// A count of 0 means a plan without illness cover. Every count other than 0 and 7 is priced at the
// rate for ten illnesses, so a new option with another count needs a case of its own.
double illnessPremium(const Cover& cover) {
    switch (jwp::illnessesCovered(MyGlobals.JW_PlanBenefit.text())) {
        case 0: return 0;
        case 7: return charged(riderPremium(basis::sevenIllnesses, cover), cover);
        default: return charged(riderPremium(basis::tenIllnesses, cover), cover);
    }
}

// The share is a percentage: 40 of a loan of 2,500,000 gives a cover of 1,000,000. A share of 0
// gives no cover, and charged then makes both premiums 0. The premium is paid once, hence the
// paying term of 1.
Borrower insure(std::string name, double age, double share) {
    const Cover cover{.lives = whole(age),
                      .payingTerm = 1,
                      .policyTerm = whole(MyGlobals.JW_PolicyTerm),
                      .sum = MyGlobals.JW_SumAssured * share / 100,
                      .fallsWith = loan()};
    const CoverPolicy policy = price(cover);
    return {std::move(name), policy, charged(policy.premium, cover), illnessPremium(cover)};
}

std::vector<Borrower> borrowers() {
    std::vector<Borrower> all{insure("First borrower", MyGlobals.CurrentAge, MyGlobals.JW_PriLoanShare)};
    if (twoBorrowers())
        all.push_back(insure("Second borrower", MyGlobals.CurrentAge2LI, MyGlobals.JW_SecLoanShare));
    return all;
}

void addCovers(Illustration& shown, const std::vector<Borrower>& insured) {
    const bool alone = insured.size() == 1;
    // Equal covers share a curve, since one would hide the other.
    const bool alike = insured.front().cover() == insured.back().cover();
    Tone tone = Tone::green;
    for (const Borrower& borrower : insured) {
        const std::vector<double> cover = yearly(borrower.policy.flows, &Year::onDeath);
        shown.columns.push_back(alone ? Column{"Cover", cover} : Column{borrower.name, cover, "Cover"});
        // Hands out the present tone and leaves blue for the next borrower, so the first curve is
        // green and the second blue.
        if (!alike) shown.curves.push_back({borrower.name, cover, std::exchange(tone, Tone::blue), false});
    }
    // The column at the back is the one that the loop has just added, so its values serve for the
    // shared curve.
    if (alike)
        shown.curves.push_back({alone ? "Cover" : "Cover of each", shown.columns.back().values, tone, false});
}

std::vector<Line> borrowerLines(const std::vector<Borrower>& insured) {
    const Borrower& first = insured.front();
    if (insured.size() == 1) {
        return {{"Cover at the start", rupees(first.cover())},
                {"Premium for life cover", rupees(first.forDeath)},
                {"Premium for critical illness", rupees(first.forIllness)}};
    }
    std::vector<Line> lines;
    for (const Borrower& borrower : insured) {
        lines.push_back({borrower.name + "'s cover", rupees(borrower.cover())});
        lines.push_back({borrower.name + "'s premium", rupees(borrower.premium())});
    }
    // This amount is already part of the premiums listed above it, and is left out when neither
    // borrower has illness cover.
    if (const double forIllness = first.forIllness + insured.back().forIllness; forIllness > 0)
        lines.push_back({"Included for critical illness", rupees(forIllness)});
    return lines;
}

Illustration illustrate(const std::vector<Borrower>& insured, double sum, const Quote& quote) {
    const Cover& first = insured.front().policy.terms;
    // insure gives every cover a loan, so there is one to read here.
    const Loan& repaid = *first.fallsWith;
    std::vector<double> owed;
    // Runs over the loan's own term, which can be longer than the cover. owed(year) is a fraction
    // of the amount borrowed, and years count from 1.
    for (int year = 1; year <= repaid.term; ++year) owed.push_back(sum * repaid.owed(year));

    Illustration shown{quote.caption,
                       quote.figures,
                       first.lives.age(),
                       {{"Premium", {quote.sale.premium}}, {"Owed at start of year", owed}}};
    addCovers(shown, insured);
    shown.curves.push_back({"Loan owed", owed, Tone::dashed, false});
    shown.footnote = "Loan interest of " + percent(repaid.interest) + " a year is assumed.";
    if (insured.size() > 1) shown.footnote += "<br>Ages are the first borrower's.";
    return shown;
}

}  // namespace

bool twoBorrowers() { return MyGlobals.JW_Coverage.text() == jwp::jointLife; }

Quote loanQuote() {
    const std::vector<Borrower> insured = borrowers();
    const int term = whole(MyGlobals.JW_PolicyTerm);
    Quote quote{.caption = premiumCaption(1), .lines = borrowerLines(insured), .sale = {0, 1, term}};
    for (const Borrower& borrower : insured) quote.sale.premium += borrower.premium();
    // The exact comparison works because charged gives either 0 or at least 1. The total is
    // therefore 0 only when no borrower has any cover, and the quote then goes back with an
    // obstacle in place of figures and an illustration.
    if (quote.sale.premium == 0) {
        quote.sale.premium = notANumber;
        quote.obstacle = "Give at least one borrower a share of the loan.";
        return quote;
    }
    quote.figures = {{quote.sale.premium, paidFor(1) + ", for " + years(term) + " of cover"}};
    quote.lines.push_back({"Loan interest assumed", percent(loan().interest)});
    quote.lines.push_back(
        {"Loan owed in year " + plainText(term), rupees(MyGlobals.JW_SumAssured * loan().owed(term))});
    // The borrowers and the quote are captured as copies, so the illustration keeps to the prices
    // worked out here. The figures have to be filled in before this point, since the copy is what
    // the illustration shows.
    quote.illustration = [insured, sum = MyGlobals.JW_SumAssured, head = quote] {
        return illustrate(insured, sum, head);
    };
    return quote;
}

}  // namespace kavozel
