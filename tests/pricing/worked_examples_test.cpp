#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "pricing/annuity.hpp"
#include "pricing/cover.hpp"
#include "pricing/fund.hpp"
#include "pricing/needs.hpp"
#include "pricing/regular_income.hpp"

// The worked examples of docs/basis.md, each with the figure printed there, to the rupee.
namespace kavozel {
namespace {

struct Example {
    const char* figure;
    std::function<double()> program;
    double documented;
};

SavingsPolicy endowment() {
    return savingsFromPremium({.lives = 27, .payingTerm = 12, .policyTerm = 16, .maturity = 1}, 60000);
}

SavingsPolicy regularIncomePolicy() { return savingsFromPremium(regularIncome(44, 8, 9, 18), 100000); }

SavingsPolicy participating() {
    return savingsFromPremium(
        {.lives = 31, .payingTerm = 14, .policyTerm = 22, .maturity = 1, .participating = true}, 50000);
}

SavingsPolicy lateInLife() {
    return savingsFromPremium(
        {.lives = 72, .payingTerm = 5, .policyTerm = 9, .maturity = 1, .participating = true}, 100000);
}

double sumOf(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return sum;
}

double incomeFor(const Annuity& annuity, double price) { return annuityFromPremium(annuity, price).income; }

double fundAt(double rate) { return project(Fund{29, 12, 18, 75000, 750000}, rate).finalValue(); }

TEST(WorkedExamples, GiveTheFiguresOfTheBasis) {
    const Example examples[] = {
        {"level cover",
         [] {
             return price({42, 18, 18, 5000000}).premium;
         },
         7709},
        {"cover with a home loan",
         [] {
             return price({38, 15, 15, 4000000, false, Loan{15, basis::homeLoanInterest}}).premium;
         },
         2203},
        {"return of premium",
         [] {
             return price({30, 12, 22, 2500000, true}).premium;
         },
         4371},
        {"premiums returned",
         [] {
             return price({30, 12, 22, 2500000, true}).flows.back().onSurvival;
         },
         52452},
        {"accidental rider", [] { return riderPremium(basis::accidentalRider, 2000000, 36, 12, 24); }, 2141},
        {"critical illness", [] { return riderPremium(basis::criticalIllness, 1000000, 47, 13, 13); }, 6655},
        {"waiver", [] { return payersWaiverPremium(48000, 39, 9); }, 178},
        {"maturity sum", [] { return endowment().maturitySum(); }, 1156570},
        {"first year's cover", [] { return endowment().flows.front().onDeath; }, 600000},
        {"last year's cover", [] { return endowment().flows.back().onDeath; }, 1156570},
        {"yearly return, in hundredths of a percent", [] { return 10000 * survivorsReturn(endowment()); },
         450},
        {"regular income", [] { return regularIncomePolicy().benefit; }, 56733},
        {"last payment", [] { return regularIncomePolicy().flows.back().onSurvival; }, 856733},
        {"commuted at once", [] { return commutedAt(regularIncomePolicy(), 53, 1); }, 995602},
        {"lowered cover", [] { return lateInLife().lifeCover(); }, 796158},
        {"its maturity sum", [] { return lateInLife().maturitySum(); }, 500001},
        {"participating maturity sum", [] { return participating().maturitySum(); }, 1057615},
        {"bonuses paid at 4%", [] { return sumOf(bonuses(participating(), 0.04, false)); }, 131130},
        {"bonuses paid at 8%", [] { return sumOf(bonuses(participating(), 0.08, false)); }, 655654},
        {"bonus accumulated at 4%", [] { return bonuses(participating(), 0.04, true).back(); }, 177450},
        {"bonus accumulated at 8%", [] { return bonuses(participating(), 0.08, true).back(); }, 1238423},
        {"immediate annuity", [] { return incomeFor({68}, 2500000); }, 210380},
        {"monthly payment",
         [] {
             return annuityFromPremium({.lives = 68, .instalments = {12, 0.96}}, 2500000).payment();
         },
         16830},
        {"joint annuity, price returned",
         [] { return incomeFor({.lives = Lives::lastSurvivor(66, 62), .returnsPrice = true}, 1500000); },
         74245},
        {"deferred annuity",
         [] { return incomeFor({.lives = 52, .deferment = 6, .returnsPrice = true}, 1000000); }, 72858},
        {"fund at 4%", [] { return fundAt(basis::lowRate); }, 1204038},
        {"fund at 8%", [] { return fundAt(basis::highRate); }, 1969948},
        {"health cover",
         [] {
             return riderPremium(basis::hospitalCare, 500000, 52, 12, 12) +
                    riderPremium(basis::surgery, 100000, 52, 12, 12) +
                    riderPremium(basis::criticalIllness, 1000000, 52, 12, 12);
         },
         11262},
        {"human life value", [] { return humanLifeValue(900000, 37); }, 12044766},
        {"protection gap",
         [] {
             return protectionGap({.age = 44,
                                   .coverAge = 68,
                                   .annualExpenses = 600000,
                                   .loan = 2500000,
                                   .existingCover = 4000000});
         },
         6646779},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.figure);
        EXPECT_EQ(std::round(example.program()), example.documented);
    }
}

}  // namespace
}  // namespace kavozel
