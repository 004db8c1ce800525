#include "host/combinations/combination.hpp"

#include "host/kit/wording.hpp"

namespace kavozel {

void Combination::add(const SavingsPolicy& policy, const std::string& name) {
    add(policy.flows, policy.terms.payingTerm, policy.terms.policyTerm, name);
    if (policy.terms.participating) participating_.push_back(policy);
    needsSurvival_ |= policy.terms.income.forLife;
}

void Combination::add(const CoverPolicy& policy, const std::string& name) {
    add(policy.flows, policy.terms.payingTerm, policy.terms.policyTerm, name);
}

void Combination::add(const Fund& fund, const std::string& name) {
    Flows guaranteed(fund.policyTerm, {.onDeath = fund.cover});
    addPremium(guaranteed, fund.premium, fund.payingTerm);
    add(guaranteed, fund.payingTerm, fund.policyTerm, name);
    funds_.push_back(fund);
}

void Combination::add(const Flows& flows, int payingTerm, int policyTerm, const std::string& name) {
    addFlows(flows_, flows);
    payingTerm_ = std::max(payingTerm_, payingTerm);
    policyTerm_ = std::max(policyTerm_, policyTerm);
    if (!name.empty()) shares_.push_back({name + " premium", rupees(flows.front().premium)});
}

Flows Combination::upside(double rate) const {
    Flows paid(flows_.size());
    for (const Fund& fund : funds_) paid[fund.policyTerm - 1].onSurvival += project(fund, rate).finalValue();
    for (const SavingsPolicy& policy : participating_)
        paid[policy.flows.size() - 1].onSurvival += bonuses(policy, rate, true).back();
    return paid;
}

std::vector<Figure> Combination::receivedInAll() const {
    std::vector<Figure> figures;
    for (const AssumedRate& assumed : assumedRates) {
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
    lines.push_back({"Life cover", rupees(flows_.front().onDeath)});
    lines.insert(lines.end(), head.lines.begin(), head.lines.end());
    lines.push_back({needsSurvival_ ? "In all, if living to the end" : "Guaranteed in all",
                     rupees(total(flows_, &Year::onSurvival))});
    if (!participating_.empty()) {
        for (const AssumedRate& assumed : assumedRates) {
            lines.push_back({"Bonus at " + percent(assumed.rate) + ", not guaranteed",
                             rupees(total(upside(assumed.rate), &Year::onSurvival))});
        }
    }

    quote.illustration = [*this, head = std::move(head), riders] {
        Upside further{funds_.empty() ? "Bonus" : "Fund paid"};
        if (!funds_.empty() || !participating_.empty())
            further.paidAt = [this](double rate) { return yearly(upside(rate), &Year::onSurvival); };
        return payoutIllustration(head, age_, flows_, riders, further);
    };
    return quote;
}

CoverPolicy coverFromPremium(int age, int payingTerm, int policyTerm, double premium) {
    const double rate = levelPremium(presentValues(Flows(policyTerm, {.onDeath = 1}), age).benefits, age,
                                     payingTerm, basis::coverExpenses);
    return price(Cover{age, payingTerm, policyTerm, nearest(premium / rate)});
}

Fund fundFromPremium(int age, int payingTerm, int policyTerm, double premium) {
    return {age, payingTerm, policyTerm, premium, basis::annualPremiumCover * premium};
}

void addBudget(Form& form, Stepper stepper) {
    form.stepper("Annual budget", std::move(stepper)).opens(200000).into(MyGlobals.PremiumBudget);
}

std::string inYears(int first, int last) { return "in years " + plainText(first) + " to " + plainText(last); }

Article conditions(std::string terms) {
    return {"Conditions",
            {{"Ages and terms", std::move(terms)},
             {"Premiums",
              "The budget is the yearly premium of all the policies together. The figures hold only if every "
              "premium of every policy is paid, at the start of the year in which it is due."}}};
}

}  // namespace kavozel
