#include <gtest/gtest.h>

#include "support/limits.hpp"

// The limits of the combinations as the adviser meets them: each input is worked at and beyond each of
// its limits, and what the screen then shows is read back. The plan's own wording must state each limit.
namespace kavozel {
namespace {

// A policy of the income solution, at this entry age, paying so and for so long.
Limit::Setting incomePolicy(int age, const char* payOption, int payingTerm = 0, int policyTerm = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.click("TabPolicy1_BTN");
        adviser.choose("Payment option", payOption);
        if (payingTerm) adviser.slide("Premium-paying term", payingTerm);
        if (policyTerm) adviser.slide("Policy term", policyTerm);
    };
}

const std::vector<Limit> incomeSolution = limitsOf(
    {{"ZYS", "Entry age", 18, 17, "entry ages 18 to 60", {}, "Terms"},
     {"ZYS", "Entry age", 60, 61, "entry ages 18 to 60", {}, "Terms"},
     {"ZYS", "Premium-paying term", 5, 4, "premiums for 5 to 12 years", incomePolicy(35, "Limited Pay"),
      "Terms"},
     {"ZYS", "Premium-paying term", 12, 13, "premiums for 5 to 12 years", incomePolicy(35, "Limited Pay"),
      "Terms"},
     // Under limited pay the policy term is 1 to 5 years longer; under regular pay, as long.
     {"ZYS", "Policy term", 11, 10, "", incomePolicy(35, "Limited Pay", 10), "Terms"},
     {"ZYS", "Policy term", 15, 16, "", incomePolicy(35, "Limited Pay", 10), "Terms"},
     fixed({"ZYS", "Policy term", 10, 11, "", incomePolicy(35, "Regular Pay", 10), "Terms"}),
     // An income for 20 to 40 years, by steps of 5, that ends by age 100.
     {"ZYS", "Income term", 20, 15, "an income for 20 to 40 years", incomePolicy(35, "Limited Pay", 10, 11),
      "Terms"},
     {"ZYS", "Income term", 40, 45, "an income for 20 to 40 years", incomePolicy(35, "Limited Pay", 10, 11),
      "Terms"},
     {"ZYS", "Income term", 25, 30, "beyond age 100", incomePolicy(60, "Limited Pay", 10, 11), "Terms"}});

INSTANTIATE_TEST_SUITE_P(IncomeSolution, Limits, testing::ValuesIn(incomeSolution), named);

TEST(IncomeSolutionOptions, AreOfferedAsTheRulesSay) {
    Adviser adviser("ZYS");
    EXPECT_EQ(adviser.options("Number of policies"),
              (std::vector<std::string>{"2 Policies", "3 Policies", "4 Policies", "5 Policies"}));
    EXPECT_NE(popupText(adviser, "Terms").find("2 to 5 policies"), std::string::npos);
    adviser.click("TabPolicy1_BTN");
    EXPECT_EQ(adviser.options("Payment option"), (std::vector<std::string>{"Limited Pay", "Regular Pay"}));
}

// One premium for each policy, by 10,000 and at least 30,000; a rider's sum from nothing up.
TEST(IncomeSolutionAmounts, StayWithinTheirFloors) {
    Adviser adviser("ZYS");
    adviser.step("Premium for each policy", -7);
    EXPECT_EQ(adviser.text("Premium_txt"), "30000");
    adviser.step("Premium for each policy", -1);
    EXPECT_EQ(adviser.text("Premium_txt"), "30000");
    adviser.click("TabPolicy2_BTN");
    adviser.step("Accidental death cover", 1);
    EXPECT_EQ(adviser.text("ADB_SumAssured2_txt"), "10000");
    adviser.step("Accidental death cover", -2);
    EXPECT_EQ(adviser.text("ADB_SumAssured2_txt"), "0");
}

Limit::Setting withWaiver() {
    return [](Adviser& adviser) { adviser.choose("Rider", "WOPP **"); };
}

const std::vector<Limit> ages =
    limitsOf({{"FNW", "Entry age", 3, 2, "Entry ages are 3 to 50"},
              {"FNW", "Entry age", 50, 51, "Entry ages are 3 to 50"},
              {"FNW", "Proposer's age", 18, 17, "aged 18 to 58", withWaiver()},
              {"FNW", "Proposer's age", 58, 59, "aged 18 to 58", withWaiver()},
              {"ELR", "Entry age", 18, 17, "Entry ages are 18 to 55"},
              {"ELR", "Entry age", 55, 56, "Entry ages are 18 to 55"},
              {"JKS", "Entry age", 18, 17, "Entry ages are 18 to 55"},
              {"JKS", "Entry age", 55, 56, "Entry ages are 18 to 55"},
              {"PXS", "Entry age", 18, 17, "Entry ages are 18 to 55", {}, "Conditions"},
              {"PXS", "Entry age", 55, 56, "Entry ages are 18 to 55", {}, "Conditions"},
              {"WVS", "Entry age", 18, 17, "Entry ages are 18 to 55", {}, "Conditions"},
              {"TRN", "Entry age", 55, 56, "Entry ages are 18 to 55", {}, "Conditions"}});

INSTANTIATE_TEST_SUITE_P(CombinationAges, Limits, testing::ValuesIn(ages), named);

// The yearly budget goes down by 10,000 to its floor.
const std::vector<Limit> budgets = limitsOf({
    {"FNW", "Annual budget", 50000, 40000, "A budget of ₹ 50,000 a year or more"},
    {"ELR", "Annual budget", 50000, 40000, "A budget of ₹ 50,000 a year or more"},
    {"JKS", "Annual budget", 100000, 90000, "A budget of ₹ 1 lakh a year or more"},
    {"PXS", "Annual budget", 100000, 90000, "The budget is ₹ 1 lakh a year or more", {}, "Conditions"},
    {"WVS", "Annual budget", 100000, 90000, "The budget is ₹ 1 lakh a year or more", {}, "Conditions"},
});

INSTANTIATE_TEST_SUITE_P(CombinationBudgets, Limits, testing::ValuesIn(budgets), named);

// Each option fixes the terms: what is paid, for how long, and when it comes back.
TEST(CombinationTerms, FollowTheChosenOption) {
    struct Case {
        const char* page;
        const char* row;
        const char* option;
        int payingTerm;
        int policyTerm;     // of the policies together
        const char* shown;  // a text field that the option writes
        const char* text;
        const char* stated;
        const char* wording;
    };
    for (const Case& each :
         {Case{"PXS", "Plan option", "Lumpsum Benefit", 5, 15, "PayFor_txt", "PPT^ 5, PT^^ 15 years",
               "Both policies pay out after 15 years", "Key features"},
          Case{"PXS", "Plan option", "Early Benefit", 5, 10, "PayFor_txt", "PPT^ 5, PT^^ 10 years",
               "an income in years 6 to 10", "Key features"},
          Case{"JKS", "Premium-paying term", "6", 6, 20, "IncomeTerm_txt", "25",
               "for 25 years from year 8 after 6 premiums", "Key features"},
          Case{"JKS", "Premium-paying term", "10", 10, 20, "IncomeTerm_txt", "30",
               "for 30 years from year 12 after 10 premiums", "Key features"},
          Case{"WVS", "Premium-paying term", "7 Years", 7, 27, "PayFor_txt", "7 Years",
               "paid for 7 or 10 years", "Conditions"},
          Case{"TRN", "Premium-paying term", "10 Years", 10, 20, "PayFor_txt", "10 Years",
               "paid for 7 or 10 years", "Conditions"}}) {
        Adviser adviser(each.page);
        adviser.choose(each.row, each.option);
        EXPECT_EQ(adviser.text(each.shown), each.text) << each.option;
        EXPECT_EQ(adviser.quote().sale.payingTerm, each.payingTerm) << each.option;
        EXPECT_EQ(adviser.quote().sale.policyTerm, each.policyTerm) << each.option;
        const std::string wording = popupText(adviser, each.wording);
        EXPECT_NE(wording.find(each.stated), std::string::npos) << wording;
    }
}

// Under the Lumpsum Benefit both policies pay out at the end; under the Early Benefit the savings policy
// pays an income from the year after the premiums.
TEST(CombinationTerms, PayALumpSumOrAnIncomeByTheOption) {
    Adviser adviser("PXS");
    const auto incomeLines = [&adviser] {
        return std::ranges::count_if(
            adviser.quote().lines, [](const Line& line) { return line.label.starts_with("Income, years"); });
    };
    adviser.choose("Plan option", "Lumpsum Benefit");
    EXPECT_EQ(incomeLines(), 0);
    adviser.choose("Plan option", "Early Benefit");
    EXPECT_NE(adviser.line("Income, years 6 to 10"), "");
}

// The budget is paid for 12 years; one policy pays for the 15 years after, the other from then on, for
// life up to age 100.
TEST(CombinationTerms, EllerysIncomesFollowOneAnother) {
    Adviser adviser("ELR");
    adviser.slide("Entry age", 40);
    EXPECT_EQ(adviser.text("PayFor_txt"), "12");
    EXPECT_ANY_THROW(adviser.slide("Premium-paying term", 13));
    EXPECT_EQ(adviser.quote().sale.payingTerm, 12);
    EXPECT_EQ(adviser.quote().figures.at(0).note, "from age 53, for life up to age 100");
    EXPECT_EQ(adviser.line("Lifelong policy pays from"), "age 68");
    const std::string wording = popupText(adviser);
    for (const char* stated : {"paid for 12 years", "in years 13 to 27", "lives, up to age 100"})
        EXPECT_NE(wording.find(stated), std::string::npos) << stated << " in " << wording;
}

}  // namespace
}  // namespace kavozel
