#pragma once

#include <array>
#include <string_view>

#include "widgets/option_table.hpp"
#include "widgets/pay_option.hpp"

// The rules of the term plan with the life, income and loan options.
namespace kavozel::kvt {

inline constexpr int youngest = 18;
// Up to this age every paying term is offered, and the loan cover; after it, cover ends by laterCoverEnd.
inline constexpr int lastUsualAge = 65;
inline constexpr int oldest = 70;
inline constexpr int wholeLifeAge = 100;
inline constexpr int laterCoverEnd = 85;

inline constexpr int shortestTerm = 10;
// Of the set with every paying term, then of the shorter sets under limited, and under regular or single pay.
inline constexpr int longestTerm = 60;
inline constexpr int longestLimitedPayTerm = 50;
inline constexpr int longestRegularPayTerm = 40;
// The set for the later ages names regular pay so; the other sets name it as the pay options do.
inline constexpr std::string_view laterRegularPay = "Regular";
constexpr bool paysThroughout(std::string_view payingTerm) {
    return payingTerm == regularPay || payingTerm == laterRegularPay;
}

// The limited paying terms of the set with every paying term, each with the shortest policy term it buys.
struct LimitedTerm {
    int paying;
    int shortestPolicy;
};
inline constexpr LimitedTerm everyLimitedTerm[] = {{5, 10}, {7, 10}, {10, 15}, {12, 15}, {15, 16}};

// The set with whole life cover caps its other terms by how long the premiums run.
inline constexpr int longestFivePayTerm = 70;
inline constexpr int longestTenOrTwelvePayTerm = 67;

// Paying until payUntilAge buys whole life cover, and takes at least so many premiums.
inline constexpr int payUntilAge = 60;
inline constexpr int fewestPremiumsUntilAge = 5;

inline constexpr int lastIncomeAge = 55;
inline constexpr int lastAgeForAllIncomeTerms = 50;
inline constexpr std::array<int, 3> incomeStartAges{55, 60, 65};
// The policy runs on for at least so many years after the first income.
inline constexpr int shortestIncome = 5;
inline constexpr int leastIncomeRise = 1;  // percent a year
inline constexpr int mostIncomeRise = 15;
// The paying terms under the income option: a short set, or any from one term to another, or until
// payUntilAge, with at least and at most so many premiums and a policy term of at least so many years.
inline constexpr int shortIncomePayingTerms[] = {5, 10};
inline constexpr int shortestIncomePayingTerm = 5;
inline constexpr int longestIncomePayingTerm = 15;
inline constexpr int fewestIncomePremiumsUntilAge = 16;
inline constexpr int mostIncomePremiumsUntilAge = 40;
inline constexpr int shortestIncomeTermUntilAge = 21;

inline constexpr int shortestLoanTerm = 5;

struct LoanType {
    std::string_view stored;
    int longestTerm;
    bool home;  // or else a car loan, at its own rate
};

inline constexpr std::array<LoanType, 2> loanTypes{{{"Home Loan", 30, true}, {"Auto Loan", 10, false}}};
inline constexpr const LoanType& homeLoan = loanTypes[0];
inline constexpr const LoanType& autoLoan = loanTypes[1];

// The loan that the stored type names; none until a type is chosen.
constexpr const LoanType* loanType(std::string_view stored) {
    return rowFor(loanTypes, stored, &LoanType::stored);
}

// The two ways of selling the plan, as KVT_POP_NonPOS holds them.
inline constexpr const char* atPointOfSale = "POS";
inline constexpr const char* awayFromPointOfSale = "NonPOS";

// Sold at the point of sale: younger customers, and cover that ends by posCoverEnd.
inline constexpr int oldestAtPointOfSale = 55;
inline constexpr int posCoverEnd = 65;
inline constexpr int longestPosTerm = 40;
inline constexpr int shortestPosTermPaying10 = 15;

// The Life Plus Option gives the premiums back at the end of the term, and on surrender from this year.
inline constexpr int premiumsBackOnSurrenderFrom = 25;

struct PlanOption {
    std::string_view stored;
    bool returnsPremiums;
    bool paysIncome;
    bool coversLoan;
};

inline constexpr std::array<PlanOption, 4> planOptions{{
    {"Life Option", false, false, false},
    {"Life Plus Option", true, false, false},
    {"Life Income Option", false, true, false},
    {"Credit Protect Option", false, false, true},
}};

// What the stored option means; before any choice, the first option.
constexpr const PlanOption& planOption(std::string_view stored) {
    return rowOrFirst(planOptions, stored, &PlanOption::stored);
}

}  // namespace kavozel::kvt
