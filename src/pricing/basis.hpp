#pragma once

#include <string_view>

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
inline constexpr double annuityExpenses = 0.02;

// The yearly charge of a fund that names none of its own, and the funds that have their own
inline constexpr double fundCharge = 0.012;
struct FundCharge {
    std::string_view fund;
    double charge;
};
inline constexpr FundCharge ownFundCharges[] = {
    {"Aspen", 0.008}, {"Holly", 0.0065}, {"Spruce", 0.011}, {"Willow", 0.01}};
constexpr double chargeOf(std::string_view fund) {
    for (const FundCharge& own : ownFundCharges) {
        if (own.fund == fund) return own.charge;
    }
    return fundCharge;
}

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
inline constexpr ClaimRate sevenIllnesses{0.60, criticalIllness.growth};
inline constexpr ClaimRate tenIllnesses{0.66, criticalIllness.growth};
inline constexpr ClaimRate hospitalCare{0.58, 0.04};
inline constexpr ClaimRate surgery{1.8, 0.04};
inline constexpr ClaimRate cardiacCare{0.24, 0.07};
inline constexpr ClaimRate cancerCare{0.36, 0.055};
inline constexpr ClaimRate outPatient{200, 0.01};

// The largest health riders that are sold without a medical examination
inline constexpr double illnessWithoutMedical = 1000000;
inline constexpr double hospitalCareWithoutMedical = 500000;

// What each out-patient option pays a member in a year, at most
inline constexpr double outPatientAllowances[] = {2500, 5000, 7500, 10000, 15000, 20000};

// What a borrower pays on a loan, a year. The dearer the loan, the more slowly its balance falls.
inline constexpr double homeLoanInterest = 0.085;
inline constexpr double carLoanInterest = 0.095;
inline constexpr double homeEquityInterest = 0.105;
inline constexpr double twoWheelerInterest = 0.12;
inline constexpr double businessLoanInterest = 0.14;
inline constexpr double personalLoanInterest = 0.16;

// A term rider that is taken as an income pays its sum in so many yearly instalments
inline constexpr int termRiderInstalments = 10;

// An annuity paid in parts of a year: the parts come earlier, so a year's add up to only a share of it
struct PaymentShare {
    int perYear;
    double share;
};
inline constexpr PaymentShare paymentShares[] = {{1, 1}, {2, 0.98}, {4, 0.97}, {12, 0.96}};
constexpr double shareOf(int paymentsPerYear) {
    for (const PaymentShare& payments : paymentShares) {
        if (payments.perYear == paymentsPerYear) return payments.share;
    }
    return 0;
}

// Pensions, a year: what a deferment adds to the premiums that death returns, and a stepped pension's rise
inline constexpr double guaranteedAddition = 0.03;
inline constexpr double pensionStep = 0.05;

// Savings plans: the critical-illness benefit in annual premiums, a whole-life plan's yearly income as a
// share of its sum assured, and the part of a year by which a birthday comes before the anniversary
inline constexpr double illnessPremiumCover = 10;
inline constexpr double sumAssuredIncome = 0.025;
inline constexpr double birthdayLead = 0.5;
// Twelve payments at the ends of the months come, on average, this long before the end of the year
inline constexpr double monthlyLead = 5.5 / 12;

// Needs analysis
inline constexpr int retirementAge = 60;

}  // namespace kavozel::basis
