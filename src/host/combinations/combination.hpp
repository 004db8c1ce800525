#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"
#include "pricing/fund.hpp"

namespace kavozel {

inline constexpr int youngestInCombination = 18;
inline constexpr int oldestInCombination = 55;

// Policies that are sold together on one life. Each is priced on its own, and the result is their sum.
class Combination {
public:
    explicit Combination(int age) : age_(age) {}

    // A policy with a name gets a line of the result for its premium.
    void add(const SavingsPolicy& policy, const std::string& name = "");
    void add(const CoverPolicy& policy, const std::string& name);
    void add(const Fund& fund, const std::string& name);

    double premium() const { return flows_.front().premium; }
    // All that a survivor gets, at each of the assumed rates.
    std::vector<Figure> receivedInAll() const;

    // Completes a quote that has its caption, its figures and the lines that are peculiar to it.
    Quote quote(Quote head, const Riders& riders = {}) const;

private:
    void add(const Flows& flows, int payingTerm, int policyTerm, const std::string& name);
    // The funds' final values and the accumulated bonuses, in the years in which they are paid.
    Flows upside(double rate) const;

    int age_;
    int payingTerm_ = 0;
    int policyTerm_ = 0;
    bool needsSurvival_ = false;  // some of the income is paid only while the life assured lives
    Flows flows_;                 // what is guaranteed
    std::vector<Fund> funds_;
    std::vector<SavingsPolicy> participating_;
    std::vector<Line> shares_;
};

// The level cover that this premium buys.
CoverPolicy coverFromPremium(int age, int payingTerm, int policyTerm, double premium);

// A unit-linked policy with the usual life cover.
Fund fundFromPremium(int age, int payingTerm, int policyTerm, double premium);

// The row for the budget, which it keeps in PremiumBudget.
void addBudget(Form& form, Stepper stepper);

// "in years 11 to 30"
std::string inYears(int first, int last);

// The two pages of a conditions pop-up. `terms` says for how long and at what ages.
Article conditions(std::string terms);

}  // namespace kavozel
