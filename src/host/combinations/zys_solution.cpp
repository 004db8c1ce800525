/*
 * Prices the policies of the income solution one by one and merges them into a single quote. The
 * inputs come from MyGlobals at each call and are compared with those of the last pricing, so a
 * caller never has to report a change. Commutation values are the exception: quote() only adds up
 * what the page has stored in the policies' records.
 */
#include "host/combinations/zys_solution.hpp"

#include <algorithm>

#include "host/combinations/combination.hpp"
#include "host/kit/wording.hpp"
#include "pricing/regular_income.hpp"

namespace kavozel {

ZysSolution::Inputs ZysSolution::inputsOf(const ZysPolicy& fields) {
    Inputs inputs{whole(MyGlobals.CurrentAge), whole(fields.payingTerm), whole(fields.policyTerm),
                  whole(fields.incomeTerm), MyGlobals.AnnualPremium};
    // Reads the current figure out of each field reference, so that the inputs hold plain numbers
    // that can be compared later.
    std::ranges::transform(fields.riderSums, inputs.riderSums.begin(), &FieldRef::get);
    return inputs;
}

// Numbers start at 1; at() throws for one outside the array. The reference returned points into
// the cache, so its contents change when the same policy is priced again with other inputs.
const ZysSolution::Priced& ZysSolution::priced(int number) {
    std::optional<Priced>& known = prices_.at(number - 1);
    const Inputs inputs = inputsOf(zysPolicy(number));
    if (known && known->inputs == inputs) return *known;

    const auto& [age, payingTerm, policyTerm, incomeTerm, premium, riderSums] = inputs;
    double riders = 0;
    for (std::size_t i = 0; i < riderSums.size(); ++i)
        riders += nearest(riderPremium(zysRiders[i].rate, riderSums[i], age, payingTerm, policyTerm));
    known = {inputs, savingsFromPremium(regularIncome(age, payingTerm, policyTerm, incomeTerm), premium),
             riders};
    return *known;
}

namespace {

// "age 60", or "ages 60 and 62" where the policies are commuted at different ages.
std::string agesText(std::vector<int> ages) {
    // std::ranges::unique drops only neighbours that are equal, so the ages must be sorted first:
    // 62, 60, 62 becomes 60, 62.
    std::ranges::sort(ages);
    const auto [last, end] = std::ranges::unique(ages);
    ages.erase(last, end);
    return ages.size() == 1 ? ageText(ages.front()) : "ages " + listOf(ages, "and");
}

}  // namespace

Quote ZysSolution::quote() {
    Combination combination(whole(MyGlobals.CurrentAge));
    Riders riders;
    double income = 0;
    double returned = 0;
    double commuted = 0;
    std::vector<int> commutedAtAges;
    // The years in which every policy pays.
    int firstYear = 0;
    // The range starts as wide as possible and each policy narrows it. Incomes in years 12 to 36
    // and 13 to 37 leave years 13 to 36.
    int lastYear = basis::lastAge;
    for (int number = 1; number <= count; ++number) {
        const Priced& each = priced(number);
        const Savings& terms = each.policy.terms;
        combination.add(each.policy);
        // Riders are added with their own policy's paying term, because the policies may stop
        // paying at different times.
        riders.add(each.riderPremium, terms.payingTerm);
        income += each.policy.benefit;
        returned += each.policy.premium * terms.payingTerm;
        commuted += zysPolicy(number).commutationValue;
        commutedAtAges.push_back(whole(zysPolicy(number).commutationAge));
        firstYear = std::max(firstYear, terms.income.firstYear);
        lastYear = std::min(lastYear, terms.income.lastYear());
    }
    return combination.quote(
        {.caption = "Guaranteed yearly income",
         .figures = {{income, inYears(firstYear, lastYear) + ", when every policy pays"}},
         .lines = {{"Commutation value at " + agesText(commutedAtAges), rupees(commuted)},
                   {"Premiums returned", rupees(returned)}}},
        riders);
}

}  // namespace kavozel
