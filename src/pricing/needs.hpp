#pragma once

namespace kavozel {

// The value of an income up to retirement.
double humanLifeValue(double annualIncome, int age);

// The value of a yearly amount, paid in arrears to somebody of this age for so many years.
double valueOfIncome(double yearly, int age, int years);

struct Dependants {
    int age;
    int coverAge;
    double annualExpenses;
    double loan;
    double existingCover;
};

// The cover that is still wanting; never below 0.
double protectionGap(const Dependants& needs);

}  // namespace kavozel
