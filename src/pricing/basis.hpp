#pragma once

// The sample basis: every number on which a figure depends. An actuary would replace this file.
namespace kavozel::basis {

// Mortality, the same for all: Makeham's law, a + b × c^age.
inline constexpr double makehamA = 0.00022;
inline constexpr double makehamB = 0.0000027;
inline constexpr double makehamC = 1.124;
inline constexpr int lastAge = 130;

// Interest, a year
inline constexpr double interest = 0.05;
inline constexpr double participatingInterest = 0.03;
inline constexpr double lowRate = 0.04;
inline constexpr double highRate = 0.08;

// Expenses, as shares of each premium
inline constexpr double coverExpenses = 0.20;
inline constexpr double savingsExpenses = 0.05;

// The least that a savings policy pays on death, in premiums
inline constexpr double annualPremiumCover = 10;
inline constexpr double singlePremiumCover = 1.25;
inline constexpr double paidPremiumCover = 1.05;

// Yearly claims for each 1000 of cover at age 18, and how they grow with each year of age
struct ClaimRate {
    double perThousand;
    double growth = 0;
};
inline constexpr int claimRateAge = 18;
inline constexpr ClaimRate accidentalDeath{0.36};
inline constexpr ClaimRate disability{0.22};
inline constexpr ClaimRate accidentalRider{accidentalDeath.perThousand + disability.perThousand};
inline constexpr ClaimRate criticalIllness{0.74, 0.06};
inline constexpr ClaimRate hospitalCare{0.58, 0.04};

// Needs analysis
inline constexpr int retirementAge = 60;

}  // namespace kavozel::basis
