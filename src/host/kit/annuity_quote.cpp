/*
 * Turns a priced annuity into the quote that the adviser sees. Depending on the view, the headline
 * is either the income that a price buys or the premium that a wanted income needs, and the other
 * figure becomes the first line below it. The remaining lines are the same for both. The
 * illustration is built later, from copies of the policy and the view.
 */
#include "host/kit/annuity_quote.hpp"

#include <cmath>

#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr int lastAgeShown = 100;

// Any count other than 12, 4 or 2 reads as yearly.
std::string frequencyWord(int perYear) {
    return perYear == 12 ? "Monthly" : perYear == 4 ? "Quarterly" : perYear == 2 ? "Half-yearly" : "Yearly";
}

// What death pays, or where it pays nothing, how long the payments take to make up the price.
Line capitalLine(const AnnuityPolicy& policy) {
    const Annuity& terms = policy.terms;
    // The policy needs at least one year of flows. With the price returned, a first year that pays
    // 1 lakh and a last that pays 5 lakh read as "up to" 5 lakh.
    const double first = policy.flows.front().onDeath;
    const double last = policy.flows.back().onDeath;
    if (terms.returnsPrice) return {"Returned on death", (last > first ? "up to " : "") + rupees(last)};
    if (first > 0) return {"Life cover for " + years(terms.deferment), rupees(first)};
    // A part year counts as a whole one. A single price of 10 lakh with 80,000 a year takes 12.5
    // years, so 13, and a deferment of 5 makes it 18.
    const double payingYears = std::ceil(policy.premium * terms.payingTerm / policy.income);
    return {"Price recovered within", years(terms.deferment + payingYears)};
}

Illustration annuityIllustration(const AnnuityPolicy& policy, const AnnuityView& view, const Quote& quote) {
    const int age = policy.terms.lives.age();
    Flows flows = policy.flows;
    // Cuts or pads the flows to end at the age shown: entry at 60 leaves 40 years. The entry age
    // must not be above that age, since the size cannot be negative.
    flows.resize(lastAgeShown - age);
    Illustration shown = payoutIllustration(quote, age, flows, {}, {});
    if (policy.terms.payingTerm == 1)
        shown.columns.front().title = shown.curves.back().name = view.singlePremium;
    // Goes by the title, so it must match the one that payoutIllustration gives the column.
    if (total(flows, &Year::onDeath) == 0)
        std::erase_if(shown.columns, [](const Column& column) { return column.title == "On death"; });
    shown.footnote = "Shown up to " + ageText(lastAgeShown) + "; the payments go on for life.";
    return shown;
}

}  // namespace

Quote annuityQuote(const AnnuityPolicy& policy, const AnnuityView& view) {
    const Annuity& terms = policy.terms;
    const std::string premiumName =
        terms.payingTerm == 1 ? view.singlePremium : premiumCaption(terms.payingTerm);
    const std::string paymentName = frequencyWord(terms.instalments.perYear) + " " + view.income;
    const double allPremiums = policy.premium * terms.payingTerm;

    Quote quote{.sale = {policy.premium, terms.payingTerm, static_cast<int>(policy.flows.size())}};
    if (view.fromGoal) {
        quote.caption = premiumName;
        quote.figures = {{policy.premium, paidFor(terms.payingTerm)}};
        quote.lines = {{paymentName, rupees(policy.payment())}};
    } else {
        quote.caption = paymentName;
        quote.figures = {{policy.payment(), "for life, in arrears"}};
        quote.lines = {{premiumName, rupees(policy.premium)}};
    }
    // With a single premium this line would only repeat the price.
    if (terms.payingTerm > 1) quote.lines.push_back({"Total premiums", rupees(allPremiums)});
    if (terms.instalments.perYear > 1) quote.lines.push_back({"Paid in a year", rupees(policy.income)});
    // The yearly income over all premiums, not one: 70,000 a year for five premiums of 2 lakh is
    // 7%.
    quote.lines.push_back({"Payout rate", percent(policy.income / allPremiums) + " a year"});
    quote.lines.push_back({"Runs from", agesAfter(terms.lives, terms.deferment)});
    quote.lines.push_back(capitalLine(policy));
    // Copies both arguments, as the view may be the default one, which is gone once the call ends.
    quote.illustration = [policy, view, head = Quote{quote.caption, quote.figures}] {
        return annuityIllustration(policy, view, head);
    };
    return quote;
}

// The parameter hides the wording function of the same name, which cannot be called by its plain
// name in here.
std::string agesAfter(const Lives& lives, int years) {
    if (!lives.secondAge()) return ageText(lives.age() + years);
    return "ages " + plainText(lives.age() + years) + " and " + plainText(*lives.secondAge() + years);
}

}  // namespace kavozel
