/*
 * Lists what a rider claim is worth at each year's end, with policy year n at index n - 1.
 */
#include "pricing/rider_sums.hpp"

namespace kavozel {

std::vector<double> lumpSumAndIncome(double lumpSum, double income, int incomeTerm, int term) {
    return std::vector<double>(term, lumpSum + income * annuityCertain(incomeTerm));
}

std::vector<double> incomeForLives(double income, const Lives& lives, int term) {
    std::vector<double> sums(term);
    double value = 0;
    // Works backwards, since each value is the next year's payment and value discounted once. It
    // starts far beyond the term because the income can outlast it; only years within the term are
    // stored.
    for (int year = basis::lastAge; year >= 1; --year) {
        value = (value + income * lives.inForce(year + 1)) / (1 + basis::interest);
        if (year <= term) sums[year - 1] = value;
    }
    return sums;
}

std::vector<double> premiumsToCome(double premium, int payingTerm, int term) {
    std::vector<double> sums;
    for (int year = 1; year <= term; ++year)
        sums.push_back(premium * annuityCertain(payingTerm - year) * (1 + basis::interest));
    // With 10 paying years, a claim at the end of year 4 leaves 6 premiums.
    return sums;
}

}  // namespace kavozel
