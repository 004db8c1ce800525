#include "host/kit/annuity_quote.hpp"

#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr int lastAgeShown = 100;

std::string frequencyWord(int perYear) {
    return perYear == 12 ? "Monthly" : perYear == 4 ? "Quarterly" : perYear == 2 ? "Half-yearly" : "Yearly";
}

Line deathLine(const AnnuityPolicy& policy) {
    const double first = policy.flows.front().onDeath;
    const double last = policy.flows.back().onDeath;
    if (!policy.terms.returnsPrice) return {"Life cover", rupeesOrNone(first)};
    return {"Returned on death", (last > first ? "up to " : "") + rupees(last)};
}

Illustration annuityIllustration(const AnnuityPolicy& policy, const Quote& quote) {
    const int age = policy.terms.lives.age();
    Flows flows = policy.flows;
    flows.resize(lastAgeShown - age);
    Illustration shown = payoutIllustration(quote, age, flows, {}, {});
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
    if (terms.payingTerm > 1) quote.lines.push_back({"Total premiums", rupees(allPremiums)});
    if (terms.instalments.perYear > 1) quote.lines.push_back({"Paid in a year", rupees(policy.income)});
    quote.lines.push_back({"Yearly rate", percent(policy.income / allPremiums)});
    quote.lines.push_back({"Runs from", agesAfter(terms.lives, terms.deferment)});
    quote.lines.push_back(deathLine(policy));
    quote.illustration = [policy, head = Quote{quote.caption, quote.figures}] {
        return annuityIllustration(policy, head);
    };
    return quote;
}

std::string agesAfter(const Lives& lives, int years) {
    if (!lives.secondAge()) return ageText(lives.age() + years);
    return "ages " + plainText(lives.age() + years) + " and " + plainText(*lives.secondAge() + years);
}

}  // namespace kavozel
