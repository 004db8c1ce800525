/*
 * Turns a priced policy and its riders into what the customer is shown: a Quote with headline,
 * lines and sale figures, and an Illustration with yearly columns and curves. coverQuote and
 * savingsQuote build the quote at once and store in it a function that makes the illustration on
 * demand. Base policy and riders stay in separate flows, so that their premiums can be shown
 * apart, and are merged with addFlows where a joint figure is wanted.
 */
#include "host/kit/policy_quotes.hpp"

#include <algorithm>
#include <numeric>

#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

double sumOf(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double allPremiums(const Flows& flows, const Riders& riders) {
    return total(flows, &Year::premium) + total(riders.flows, &Year::premium);
}

void append(std::vector<Line>& lines, const std::vector<Line>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

std::string footnoteOf(const Riders& riders) {
    if (riders.premium() <= 0) return "";
    return riders.benefits.empty() ? "What riders pay comes on top of this cover." : riders.benefits;
}

// What any death pays in each year, the riders' covers included while they last.
std::vector<double> paidOnDeath(Flows flows, const Riders& riders) {
    // Merges into its own copy, taken by value, so the policy's flows stay as they are.
    addFlows(flows, riders.flows);
    return yearly(flows, &Year::onDeath);
}

Illustration coverIllustration(const CoverPolicy& policy, const Riders& riders, const Quote& quote) {
    Illustration shown{quote.caption, quote.figures, policy.terms.lives.age(),
                       premiumColumns(policy.flows, riders)};
    const Curve paid = premiumsPaid(policy.flows, riders);
    const std::vector<double> onDeath = paidOnDeath(policy.flows, riders);
    shown.columns.push_back({"Paid so far", paid.values});
    shown.columns.push_back({"On death", onDeath, "Guaranteed"});
    if (total(policy.flows, &Year::onSurvival) > 0) {
        shown.columns.push_back({"On survival", yearly(policy.flows, &Year::onSurvival), "Guaranteed"});
    }
    shown.curves = {{"Life cover", onDeath, Tone::green, false}, paid};
    shown.footnote = footnoteOf(riders);
    return shown;
}

Illustration savingsIllustration(const SavingsPolicy& policy, const SavingsView& view, const Quote& quote) {
    Upside upside{"Bonus"};
    // For a policy that does not participate paidAt stays empty, which is how payoutIllustration
    // tells the two layouts apart. Holding policy and view by reference is enough, as the function
    // is used within this call.
    if (policy.terms.participating)
        upside.paidAt = [&](double rate) { return bonuses(policy, rate, view.accumulatesBonus); };
    return payoutIllustration(quote, policy.terms.lives.age(), policy.flows, view.riders, upside);
}

}  // namespace

// Rounded before it enters the flows, so later totals add up rounded premiums.
void Riders::add(double premium, int payingTerm) { addPremium(flows, nearest(premium), payingTerm); }

void Riders::addDeathCover(double sum, int years) { addFlows(flows, Flows(years, {.onDeath = sum})); }

Quote coverQuote(const CoverPolicy& policy, const Riders& riders, Headline headline) {
    const Cover& terms = policy.terms;
    // The sale gets the base premium alone, while the headline includes the riders.
    Quote quote{.caption = premiumCaption(terms.payingTerm),
                .figures = {{policy.premium + riders.premium(), paidFor(terms.payingTerm)}},
                .lines = {{"Life cover", rupees(terms.sum)},
                          {"Covered until", ageText(terms.lives.age() + terms.policyTerm)},
                          {"Base premium", rupees(policy.premium)},
                          {riders.name + " premium", rupees(riders.premium())}},
                .sale = {policy.premium, terms.payingTerm, terms.policyTerm, terms.sum}};
    // Must come before the headline step below, which removes the first line: that still has to be
    // the life cover, with this line behind it.
    if (riders.deathCover() > 0)
        quote.lines.insert(quote.lines.begin() + 1,
                           {"With " + riders.withWhat, rupees(terms.sum + riders.deathCover())});
    if (headline == Headline::cover) {
        quote.caption = "Life cover";
        quote.figures = {{terms.sum, "for " + years(terms.policyTerm)}};
        quote.lines.erase(quote.lines.begin());
    }
    append(quote.lines, riders.lines);
    quote.lines.push_back({"Total premiums", rupees(allPremiums(policy.flows, riders))});
    if (terms.returnsPremiums)
        quote.lines.push_back({"Returned at the end", rupees(policy.flows.back().onSurvival)});
    // Copies what it needs, since it can run after the locals are gone. head takes the caption and
    // figures in their final form, without the lines.
    quote.illustration = [policy, riders, head = Quote{quote.caption, quote.figures}] {
        return coverIllustration(policy, riders, head);
    };
    return quote;
}

Quote coverQuote(const CoverPolicy& policy) {
    Quote quote = coverQuote(policy, {});
    // With no riders the base premium is the whole premium, so both lines would add nothing. They
    // are matched by label, so the wording has to stay in step with the other coverQuote.
    std::erase_if(quote.lines, [](const Line& line) {
        return line.label == "Base premium" || line.label == "Rider premium";
    });
    return quote;
}

Quote savingsQuote(const SavingsPolicy& policy, const SavingsView& view) {
    const Savings& terms = policy.terms;
    const Income& income = terms.income;
    const bool paysIncome = income.years > 0;
    const std::string benefitName = paysIncome ? "Guaranteed yearly income" : "Guaranteed maturity sum";
    const double benefit = paysIncome ? policy.benefit : policy.maturitySum();
    const double premium = policy.premium + view.riders.premium();
    const std::string when =
        paysIncome ? "for " + years(income.years) + ", from the end of year " + plainText(income.firstYear)
                   : "after " + years(terms.policyTerm);

    Quote quote{.sale = {policy.premium, terms.payingTerm, terms.policyTerm, policy.lifeCover()}};
    // From a goal, the premium is the answer and leads, with the benefit as the first line;
    // otherwise the two change places.
    if (view.fromGoal) {
        quote.caption = premiumCaption(terms.payingTerm);
        quote.figures = {{premium, paidFor(terms.payingTerm)}};
        quote.lines = {{paysIncome ? "Yearly income" : "Maturity sum", rupees(benefit)}};
        if (paysIncome)
            quote.lines.push_back(
                {"Paid in years", plainText(income.firstYear) + " to " + plainText(income.lastYear())});
    } else {
        quote.caption = benefitName;
        quote.figures = {{benefit, when}};
        quote.lines = {{premiumCaption(terms.payingTerm), rupees(premium)}};
    }
    // The riders' share stands right below the premium.
    if (view.riders.premium() > 0)
        quote.lines.insert(quote.lines.begin() + (view.fromGoal ? 0 : 1),
                           {"Of it, rider premium", rupees(view.riders.premium())});
    append(quote.lines, view.riders.lines);
    quote.lines.push_back({"Total premiums", rupees(allPremiums(policy.flows, view.riders))});
    // A savings card has no room for both covers, so a rider that pays on death names the whole one.
    if (view.riders.deathCover() > 0)
        quote.lines.push_back({"Life cover with " + view.riders.withWhat,
                               rupees(policy.lifeCover() + view.riders.deathCover())});
    else
        quote.lines.push_back({"Life cover", rupees(policy.lifeCover())});
    // Returned premiums count as part of the lump sum: with no maturity sum, a share of 1 and ten
    // premiums of 50,000, it is 500,000. The line is added for income plans alone, as the others
    // already show the maturity sum as their benefit.
    const double lumpSum =
        policy.maturitySum() + terms.premiumsReturned * total(policy.flows, &Year::premium);
    if (paysIncome && lumpSum > 0) quote.lines.push_back({"Lump sum", rupees(lumpSum)});
    if (paysIncome)
        quote.lines.push_back({"Guaranteed in all", rupees(total(policy.flows, &Year::onSurvival))});
    if (terms.participating) {
        // A bonus depends on the rate assumed, so it is shown for each rate in place of a single
        // yearly return.
        for (const AssumedRate& assumed : assumedRates) {
            const double bonus = sumOf(bonuses(policy, assumed.rate, view.accumulatesBonus));
            quote.lines.push_back({"Bonus at " + percent(assumed.rate) + ", not guaranteed", rupees(bonus)});
        }
    } else {
        quote.lines.push_back({"Yearly return", percent(survivorsReturn(policy))});
    }
    quote.illustration = [policy, view, head = Quote{quote.caption, quote.figures}] {
        return savingsIllustration(policy, view, head);
    };
    return quote;
}

Illustration payoutIllustration(const Quote& quote, int age, const Flows& flows, const Riders& riders,
                                const Upside& upside) {
    Illustration shown{quote.caption, quote.figures, age, premiumColumns(flows, riders)};
    const std::vector<double> payouts = yearly(flows, &Year::onSurvival);
    shown.columns.push_back({"On death", paidOnDeath(flows, riders), "Guaranteed"});
    shown.columns.push_back({"Paid to you", payouts, "Guaranteed"});
    if (upside.paidAt) {
        for (const AssumedRate& assumed : assumedRates) {
            std::vector<double> paid = upside.paidAt(assumed.rate);
            shown.columns.push_back(
                {upside.name + " at " + percent(assumed.rate), paid, "Not guaranteed", assumed.tone});
            // Until here paid holds the bonus alone, which the column shows. Now the guaranteed
            // payouts are added in place for the curve: 0, 0, 500 with payouts of 100 a year
            // becomes 100, 100, 600 and runs to 100, 200, 800. payouts must be at least as long as
            // paid, whose length sets the number of steps.
            std::ranges::transform(paid, payouts, paid.begin(), std::plus());
            shown.curves.push_back(
                {"Received at " + percent(assumed.rate), runningTotal(paid), assumed.tone});
        }
        shown.curves.push_back({"Guaranteed", runningTotal(payouts), Tone::dark});
        shown.footnote = assumedRatesFootnote();
    } else {
        shown.columns.push_back({"Received so far", runningTotal(payouts), "Guaranteed"});
        shown.curves.push_back({"Received", runningTotal(payouts), Tone::green});
        shown.footnote = footnoteOf(riders);
        std::vector<double> cover = paidOnDeath(flows, riders);
        // Years that pay nothing on death are dropped, so 500, 500, 0 draws a curve that stops
        // after two years instead of falling to nought, and a policy with no death cover gets no
        // curve.
        std::erase(cover, 0.0);
        if (!cover.empty()) shown.curves.push_back({"On death", cover, Tone::blue, false});
    }
    shown.curves.push_back(premiumsPaid(flows, riders));
    return shown;
}

// The member pointer picks the flow to read, so one function serves premiums, survival and death
// payouts.
std::vector<double> yearly(const Flows& flows, double Year::*flow) {
    std::vector<double> values;
    values.reserve(flows.size());
    for (const Year& year : flows) values.push_back(year.*flow);
    return values;
}

std::vector<double> runningTotal(std::vector<double> values) {
    // Works in place on its own copy: 100, 50, 0 becomes 100, 150, 150.
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

std::vector<Column> premiumColumns(const Flows& flows, const Riders& riders) {
    // With no rider premium one plain column is enough; otherwise base and riders stand side by
    // side under their names.
    if (riders.premium() <= 0) return {{"Premium", yearly(flows, &Year::premium)}};
    return {{riders.baseName + " premium", yearly(flows, &Year::premium)},
            {riders.name + " premium", yearly(riders.flows, &Year::premium)}};
}

Curve premiumsPaid(Flows flows, const Riders& riders) {
    addFlows(flows, riders.flows);
    return {"Premiums paid", runningTotal(yearly(flows, &Year::premium)), Tone::dashed};
}

std::string AssumedRate::note() const { return "at " + percent(rate) + " a year"; }

std::string AssumedRate::heading() const { return "At " + percent(rate) + ", not guaranteed"; }

std::string assumedRatesFootnote() {
    return percent(basis::lowRate) + " and " + percent(basis::highRate) +
           " are assumptions, not limits or guarantees.";
}

}  // namespace kavozel
