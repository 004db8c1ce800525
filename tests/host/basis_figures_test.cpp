#include <gtest/gtest.h>

#include <functional>

#include "host/kit/wording.hpp"
#include "support/adviser.hpp"

// Figures on the pages through which a rate of the basis reaches the customer, each worked out by hand from
// the written rules, to the rupee. A rate that moves moves one of them.
namespace kavozel {
namespace {

struct Case {
    const char* page;
    std::function<void(Adviser&)> work;
    const char* figure;  // a line of the result, or the headline where it is empty
    const char* shown;
    const char* pins;
};

const auto asIs = [](Adviser&) {};

auto choosing(const char* row, const char* option) {
    return [=](Adviser& adviser) { adviser.choose(row, option); };
}

auto outPatient(const char* option) {
    return [=](Adviser& adviser) { adviser.choose("Out-patient option", option); };
}

auto loanOf(const char* kind) {
    return [=](Adviser& adviser) {
        adviser.click("TabLoanAndCover_BTN");
        adviser.choose("Loan type", kind);
    };
}

auto immediatePaid(const char* frequency) {
    return [=](Adviser& adviser) {
        adviser.choose("Annuity type", "Immediate Life Annuity");
        adviser.click("TabAmounts_BTN");
        adviser.choose("Annuity frequency", frequency);
    };
}

const auto sevenIllnessesOnAHomeLoan = [](Adviser& adviser) {
    loanOf("Home Loan")(adviser);
    adviser.choose("Plan benefit", "Death Benefit + Critical Illness 7");
};

const auto monthlyIncomeCommutedInMonth7 = [](Adviser& adviser) {
    adviser.click("TabTermsAndIncome_BTN");
    adviser.choose("Income paid", "Monthly");
    adviser.click("TabCommutation_BTN");
    adviser.slide("Month of that policy year", 7);
};

const auto termRiderAsAnIncome = choosing("Rider", "Term rider, as an income");
const auto steppedPension = choosing("Plan option", "Stepped Pension Scheme");
const auto withIllness = choosing("Plan option", "Regular Income + Critical Illness");
const auto guaranteedAdditions = choosing("Annuity type", "Deferred Life Annuity (GA-II) with ROP");

// Each page as it opens, at 35 unless said otherwise, and as worked here.
const Case cases[] = {
    // Option A, 10,00,000 each, for 20 years.
    {"WQS", asIs, "Cardiac care premium", "₹ 1,657", "cardiac care's rate 0.24 and growth 7%"},
    {"WQS", asIs, "Cancer care premium", "₹ 1,701", "cancer care's rate 0.36 and growth 5.5%"},
    // For 30 years: base 7,203, disability cover 100 base premiums, and the out-patient allowance.
    {"MV", outPatient("OPD Basic"), "Rider premium", "₹ 977", "an allowance of 2,500, at 200 growing 1%"},
    {"MV", outPatient("OPD Standard"), "Rider premium", "₹ 1,765", "an allowance of 5,000"},
    {"MV", outPatient("OPD Essential"), "Rider premium", "₹ 2,553", "an allowance of 7,500"},
    {"MV", outPatient("OPD Advance"), "Rider premium", "₹ 3,342", "an allowance of 10,000"},
    {"MV", outPatient("OPD Advance PLUS"), "Rider premium", "₹ 4,918", "an allowance of 15,000"},
    {"MV", outPatient("OPD Comprehensive"), "Rider premium", "₹ 6,495", "an allowance of 20,000"},
    // 25,00,000 over 20 years, one single premium for a policy term of 20.
    {"JWT02", loanOf("Home Loan"), "Premium for life cover", "₹ 17,699", "a home loan at 8.5%"},
    {"JWT02", loanOf("4 Wheeler"), "Premium for life cover", "₹ 18,100", "a car loan at 9.5%"},
    {"JWT02", loanOf("Home Equity"), "Premium for life cover", "₹ 18,487", "home equity at 10.5%"},
    {"JWT02", loanOf("2 Wheeler"), "Premium for life cover", "₹ 19,041", "a two-wheeler loan at 12%"},
    {"JWT02", loanOf("Business Loan"), "Premium for life cover", "₹ 19,729", "a business loan at 14%"},
    {"JWT02", loanOf("Personal Loan"), "Premium for life cover", "₹ 20,361", "a personal loan at 16%"},
    {"JWT02", sevenIllnessesOnAHomeLoan, "Premium for critical illness", "₹ 67,209",
     "seven illnesses at 0.60, growing 6%, on the home loan's falling sum"},
    // At 45, 10 premiums of 1,00,000, an income for 20 years from year 16, rising by 5% of the first.
    {"HTRR", steppedPension, "", "₹ 91,715", "the pension's step of 5%, in the first income"},
    {"HTRR", steppedPension, "Rises each year by", "₹ 4,586", "the step of 5%, in rupees"},
    // A price of 10,00,000 at 60, deferred 5 years and returned on death with 3% of it for each of them.
    {"HTPen", guaranteedAdditions, "", "₹ 67,249", "the guaranteed addition of 3%, in the annuity"},
    {"HTPen", guaranteedAdditions, "Returned on death", "up to ₹ 11,50,000", "the addition of 3% a year"},
    // The same price, for an immediate annuity at 60, in equal payments that add up to a share of a year's.
    {"HTPen", immediatePaid("Annually in arrears"), "", "₹ 70,483", "a yearly annuity, whole"},
    {"HTPen", immediatePaid("Half Yearly in arrears"), "", "₹ 34,537", "two payments of 98% of it"},
    {"HTPen", immediatePaid("Quarterly in arrears"), "", "₹ 17,092", "four payments of 97% of it"},
    {"HTPen", immediatePaid("Monthly in arrears"), "", "₹ 5,639", "twelve payments of 96% of it"},
    // 10 premiums of 1,00,000, a term of 12, an income for 25 years that returns the premiums at the end.
    {"HTP", withIllness, "", "₹ 73,172", "an illness cover of 10 premiums, paid from the premiums"},
    {"HTP", withIllness, "Critical illness cover", "₹ 10,00,000", "the cover of 10 premiums"},
    {"HTP", monthlyIncomeCommutedInMonth7, "", "₹ 6,275", "a monthly income, 5.5 months early on average"},
    {"HTP", monthlyIncomeCommutedInMonth7, "If commuted at age 60", "₹ 12,31,877",
     "the yearly commutation less six monthly payments, grown at 5%"},
    // 7 premiums of 1,00,000 for a term of 15, and a term rider of 5,00,000 that pays it in instalments.
    {"HT", termRiderAsAnIncome, "Rider's yearly income", "₹ 50,000", "the sum in 10 instalments"},
    {"HT", termRiderAsAnIncome, "Of it, rider premium", "₹ 532", "cover of a tenth of it × (1 + a(9))"},
};

TEST(BasisFigures, EachRateReachesTheCustomer) {
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.page) + ": " + each.pins);
        Adviser adviser(each.page);
        each.work(adviser);
        EXPECT_EQ(*each.figure ? adviser.line(each.figure) : rupees(adviser.headline()), each.shown);
    }
}

// Critical illness cover opens at the largest sum sold without a medical, and one step more asks for one.
TEST(BasisFigures, AMedicalIsAskedForAboveTheLimit) {
    Adviser adviser("KVT_WholeLife");
    adviser.click("TabRiders_BTN");
    adviser.choose("Riders", "Health riders");
    EXPECT_EQ(adviser.valueShown("Critical illness"), "1000000");
    adviser.step("Critical illness", 1);
    EXPECT_EQ(adviser.text("errorMsg_txt"),
              "On the sample basis, a medical examination is needed for critical illness above ₹ 10 lakh.");
}

}  // namespace
}  // namespace kavozel
