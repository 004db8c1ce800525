#pragma once

#include <optional>

#include "host/kit/policy_quotes.hpp"
#include "pricing/fund.hpp"

namespace kavozel {

// Policies that are sold together on one life. Each is priced on its own, and the result is their sum.
class Combination {
public:
    explicit Combination(int age) : age_(age) {}

    // A policy with a name gets a line of the result for its premium.
    void add(const SavingsPolicy& policy, const std::string& name = "");
    void add(const CoverPolicy& policy, const std::string& name);
    // A combination has at most one fund, and then neither bonuses nor riders.
    void add(const Fund& fund, const std::string& name);

    double premium() const;
    // All that a survivor gets, at each of the assumed rates.
    std::vector<Figure> receivedInAll() const;

    // Completes a quote that has its caption, its figures and the lines that are peculiar to it.
    Quote quote(Quote head, const Riders& riders = {}) const;

private:
    void add(const Flows& flows, int payingTerm, int policyTerm, const std::string& name);
    // The fund's final value and the accumulated bonuses, in the years in which they are paid.
    Flows upside(double rate) const;
    Illustration illustration(const Quote& head, const Riders& riders) const;

    int age_;
    int payingTerm_ = 0;
    int policyTerm_ = 0;
    bool needsSurvival_ = false;  // some of the income is paid only while the life assured lives
    Flows flows_;                 // what is guaranteed
    std::optional<Fund> fund_;
    std::vector<SavingsPolicy> participating_;
    std::vector<Line> shares_;
};

// "in years 11 to 30"
std::string inYears(int first, int last);

}  // namespace kavozel
