#pragma once

#include <string_view>

#include "savings/term_pair.hpp"
#include "widgets/option_table.hpp"

// The rules of the plan that pays a sum at maturity, a regular income or an income for life.
namespace kavozel::stmk {

inline constexpr int youngest = 0;
inline constexpr int oldest = 65;
inline constexpr int youngestForIncome = 18;
inline constexpr int oldestForIncome = 60;
inline constexpr int youngestForLifeIncome = 45;
// The regular income starts a year after the policy term and lasts so long.
inline constexpr int incomeYears = 20;

// What each plan option pays.
struct PlanOption {
    const char* text;
    bool regularIncome;  // for a number of years after the policy term
    bool forLife;        // on a page of its own
};

inline constexpr PlanOption endowment{"Endowment", false, false};
inline constexpr PlanOption regularIncome{"Regular Income", true, false};
inline constexpr PlanOption singleLifeIncome{"Whole Life Income – Single Life", false, true};
inline constexpr PlanOption jointLifeIncome{"Whole Life Income – Joint Life", false, true};
inline constexpr PlanOption planOptions[] = {endowment, regularIncome, singleLifeIncome, jointLifeIncome};

// The option of this text; one not chosen yet counts as the endowment.
constexpr const PlanOption& planOptionOf(std::string_view text) {
    return rowOrFirst(planOptions, text, &PlanOption::text);
}

// The endowment's paying terms for each pay option, on the slider; its policy term is longer by so much.
struct PayingTerms {
    int shortest;
    int longest;
};
inline constexpr PayingTerms singlePayTerms{1, 1};
inline constexpr PayingTerms limitedPayTerms{5, 12};
inline constexpr PayingTerms regularPayTerms{10, 12};
inline constexpr int endowmentYearsAfterPremiums = 5;

// The fixed pairs of the endowment.
inline constexpr TermPair regularPayPairs[] = {{10, 10}, {12, 12}};
inline constexpr TermPair partnerBankPairs[] = {{5, 15}, {6, 12}, {10, 20}};

// The regular income's paying terms; its policy term is a year longer.
inline constexpr int incomePayingTerms[] = {5, 6, 7, 8, 9, 10, 12};
inline constexpr int agencyIncomePayingTerms[] = {6, 7, 8, 9, 10, 12};
inline constexpr int partnerBankIncomePayingTerms[] = {10, 12};

// The point-of-sale form: the endowment on fixed pairs, the longest only up to an age, and fewer for a child.
inline constexpr int oldestAtCounter = 60;
inline constexpr int oldestForEveryPair = 50;
inline constexpr TermPair counterPairs[] = {{5, 10}, {5, 15}, {6, 12}, {10, 20}};
inline constexpr TermPair childPairs[] = {{5, 15}, {6, 12}, {10, 20}};
inline constexpr TermPair laterPairs[] = {{6, 12}, {10, 20}};
inline constexpr int oldestForLongestPair = 55;

inline constexpr int leastPremium = 50000;
inline constexpr int leastIncome = 30000;
inline constexpr int leastMaturitySum = 500000;

}  // namespace kavozel::stmk
