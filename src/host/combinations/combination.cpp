/*
 * Sums policies year by year into one list of guaranteed flows and makes a quote of it. The public
 * add() overloads reduce their policy to flows and pass them to the private one, keeping aside
 * whatever has a value that is not guaranteed. That part is worked out by upside() for each
 * assumed rate and stays apart from the guaranteed totals. Add all the policies before asking for
 * a premium, figures or a quote, since these reflect only what has been added so far.
 */
#include "host/combinations/combination.hpp"

#include <algorithm>

#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

// The guarantees, and beside them the fund's value year by year. The chart stacks the fund on what
// the guarantees have paid so far.
Illustration illustrationWithFund(const Quote& head, const Flows& guaranteed, const Fund& fund) {
    const std::vector<double> payouts = yearly(guaranteed, &Year::onSurvival);
    const std::vector<double> received = runningTotal(payouts);
    Illustration shown{head.caption, head.figures, fund.lives.age(), premiumColumns(guaranteed)};
    shown.columns.push_back({"On death", yearly(guaranteed, &Year::onDeath), "Guaranteed"});
    shown.columns.push_back({"Paid to you", payouts, "Guaranteed"});
    for (const AssumedRate& assumed : assumedRates) {
        const std::string rate = percent(assumed.rate);
        const Projection projection = project(fund, assumed.rate);
        shown.columns.push_back({"Fund at " + rate, projection.values, "Not guaranteed", assumed.tone});
        std::vector<double> together = projection.values;
        // Once paid out, the fund still counts towards what was received, so its final value is
        // carried on to the last year. With a fund of 20 years beside flows of 30, years 21 to 30
        // repeat the value of year 20. Without this the lists would differ in length and the sum
        // below would not cover every year.
        together.resize(received.size(), projection.finalValue());
        std::ranges::transform(together, received, together.begin(), std::plus());
        shown.curves.push_back({"With the fund at " + rate, std::move(together), assumed.tone});
    }
    shown.curves.push_back({"Guaranteed", received, Tone::dark});
    shown.curves.push_back(premiumsPaid(guaranteed));
    shown.footnote = "The fund is paid out at the end of year " + plainText(fund.policyTerm) + ".<br>" +
                     assumedRatesFootnote();
    return shown;
}

// What the first year holds, or nothing where there is no year.
double inFirstYear(const Flows& flows, double Year::*amount) {
    return flows.empty() ? 0 : flows.front().*amount;
}

}  // namespace

void Combination::add(const SavingsPolicy& policy, const std::string& name) {
    add(policy.flows, policy.terms.payingTerm, policy.terms.policyTerm, name);
    if (policy.terms.participating) participating_.push_back(policy);
    // Once set it stays set, because one income that depends on survival makes the whole total
    // depend on it.
    needsSurvival_ |= policy.terms.income.forLife;
}

void Combination::add(const CoverPolicy& policy, const std::string& name) {
    add(policy.flows, policy.terms.payingTerm, policy.terms.policyTerm, name);
}

void Combination::add(const Fund& fund, const std::string& name) {
    // The guaranteed side of a fund is its life cover, in each year of the term, and the premiums
    // due. Its final value is left out here and comes in through upside(), which reads fund_.
    Flows guaranteed(fund.policyTerm, {.onDeath = fund.cover});
    addPremium(guaranteed, fund.premium, fund.payingTerm);
    add(guaranteed, fund.payingTerm, fund.policyTerm, name);
    fund_ = fund;
}

void Combination::add(const Flows& flows, int payingTerm, int policyTerm, const std::string& name) {
    addFlows(flows_, flows);
    // The policies run side by side, so the longest term counts and not the sum: 10 and 30 years
    // give 30.
    payingTerm_ = std::max(payingTerm_, payingTerm);
    policyTerm_ = std::max(policyTerm_, policyTerm);
    // A policy without a name still counts in the totals but gets no line. If none has a name,
    // quote() shows a single base premium instead.
    if (!name.empty()) shares_.push_back({name + " premium", rupees(inFirstYear(flows, &Year::premium))});
}

double Combination::premium() const { return inFirstYear(flows_, &Year::premium); }

Flows Combination::upside(double rate) const {
    Flows paid(flows_.size());
    // Year 20 is at index 19. The check on the term keeps an empty fund from indexing before the
    // start.
    if (fund_ && fund_->policyTerm > 0)
        paid[fund_->policyTerm - 1].onSurvival += project(*fund_, rate).finalValue();
    for (const SavingsPolicy& policy : participating_) {
        // Bonuses accumulate and are paid in the last year of their own policy, which may come
        // before the last year of the combination.
        if (!policy.flows.empty())
            paid[policy.flows.size() - 1].onSurvival += bonuses(policy, rate, true).back();
    }
    return paid;
}

std::vector<Figure> Combination::receivedInAll() const {
    std::vector<Figure> figures;
    for (const AssumedRate& assumed : assumedRates) {
        // The guaranteed payouts are the same at each rate; only the second total changes with it.
        figures.push_back({total(flows_, &Year::onSurvival) + total(upside(assumed.rate), &Year::onSurvival),
                           assumed.note() + ",<br>not guaranteed", assumed.tone});
    }
    return figures;
}

Quote Combination::quote(Quote head, const Riders& riders) const {
    Quote quote{.caption = head.caption,
                .figures = head.figures,
                .lines = shares_,
                .sale = {premium(), payingTerm_, policyTerm_}};
    std::vector<Line>& lines = quote.lines;
    if (shares_.empty()) lines.push_back({"Base premium", rupees(premium())});
    if (riders.premium() > 0) lines.push_back({"Rider premium", rupees(riders.premium())});
    lines.insert(lines.end(), riders.lines.begin(), riders.lines.end());
    lines.push_back(
        {"Total premiums", rupees(total(flows_, &Year::premium) + total(riders.flows, &Year::premium))});
    // The cover in the first year, added up over the policies. It says nothing of later years,
    // when a shorter policy may have ended.
    lines.push_back({"Life cover", rupees(inFirstYear(flows_, &Year::onDeath))});
    lines.insert(lines.end(), head.lines.begin(), head.lines.end());
    lines.push_back({needsSurvival_ ? "In all, if living to the end" : "Guaranteed in all",
                     rupees(total(flows_, &Year::onSurvival))});
    if (fund_ || !participating_.empty()) {
        // One label is enough for the line, because a combination with a fund has no bonuses.
        for (const AssumedRate& assumed : assumedRates) {
            lines.push_back({(fund_ ? "Fund at " : "Bonus at ") + percent(assumed.rate) + ", not guaranteed",
                             rupees(total(upside(assumed.rate), &Year::onSurvival))});
        }
    }
    // Copies the whole combination, because the callers build it as a local variable and the
    // illustration may be drawn after it is gone. The head is moved only here, after its last
    // other use.
    quote.illustration = [*this, head = std::move(head), riders] { return illustration(head, riders); };
    return quote;
}

Illustration Combination::illustration(const Quote& head, const Riders& riders) const {
    // The chart with a fund takes no riders, in keeping with the rule that the two are not
    // combined.
    if (fund_) return illustrationWithFund(head, flows_, *fund_);
    Upside bonus{"Bonus"};
    if (!participating_.empty())
        bonus.paidAt = [this](double rate) { return yearly(upside(rate), &Year::onSurvival); };
    return payoutIllustration(head, age_, flows_, riders, bonus);
}

std::string inYears(int first, int last) { return "in years " + plainText(first) + " to " + plainText(last); }

}  // namespace kavozel
