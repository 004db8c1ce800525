/*
 * Prices the combination pages under different options and checks mainly the direction and rough
 * size of what changes. Tables of pages and choices feed loops that build a new Adviser for each
 * case, make the choices and then read the headline, a result line or the illustration.
 */
#include <gtest/gtest.h>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

using Choices = std::vector<std::pair<const char*, const char*>>;

void choose(Adviser& adviser, const Choices& choices) {
    for (const auto& [row, option] : choices) adviser.choose(row, option);
}

// The dearest options are where a policy could be left with nothing of the budget.
TEST(CombinationPages, SpendTheWholeBudgetAndPayMoreBackAtEitherEndOfTheAges) {
    const Choices dearest = {{"Premium-paying term", "10 Years"}, {"Leave a legacy", "Yes"}};
    const std::pair<const char*, Choices> cases[] = {{"WVS", dearest},
                                                     {"TRN", dearest},
                                                     {"FNW", {}},
                                                     {"PXS", {{"Plan option", "Early Benefit"}}},
                                                     {"JKS", {{"Premium-paying term", "6"}}},
                                                     {"ELR", {}}};
    for (const auto& [page, choices] : cases) {
        for (const int age : {0, 100}) {
            // The brackets are needed: page is a plain C string, and adding the space to it first
            // would mean adding two pointers, which does not compile.
            SCOPED_TRACE(page + (" " + plainText(age)));
            Adviser adviser(page);
            choose(adviser, choices);
            adviser.step("Annual budget", -10);
            adviser.slide("Entry age", age);
            EXPECT_EQ(MyGlobals.Premium, 100000);
            const std::vector<Curve> curves = adviser.quote().illustration().curves;
            // The first curve must end more than a tenth above the last: against 10,00,000 it has
            // to pass 11,00,000.
            EXPECT_GT(curves.front().values.back(), 1.1 * curves.back().values.back());
        }
    }
}

TEST(CombinationPages, OptionsMoveTheResultAsTheyShould) {
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"WVS", "Leave a legacy", "Yes", false},          {"WVS", "Return of capital", "Income", true},
        {"WVS", "Premium-paying term", "7 Years", false}, {"TRN", "Leave a legacy", "Yes", false},
        {"TRN", "Return of capital", "Income", true},     {"PXS", "Plan option", "Early Benefit", false},
        {"JKS", "Premium-paying term", "6", false}};
    for (const auto& [page, row, option, rises] : cases) {
        Adviser adviser(page);
        const double before = adviser.headline();
        adviser.choose(row, option);
        // The difference is taken so that the expected direction comes out positive. With rises
        // false, a fall from 50,000 to 48,500 gives 1,500 and passes, while a rise gives a
        // negative number and fails.
        EXPECT_GT(rises ? adviser.headline() - before : before - adviser.headline(), 1000)
            << page << " " << option;
    }
}

TEST(CombinationPages, TheCapitalPolicyPaysBackTheWholeBudget) {
    Adviser adviser("TRN");
    EXPECT_EQ(adviser.line("Guaranteed in all"), "₹ 20,00,000");
    choose(adviser,
           {{"Return of capital", "Income"}, {"Premium-paying term", "7 Years"}, {"Leave a legacy", "Yes"}});
    // 14,00,000 over 7 years is 2,00,000 a year, the same as 20,00,000 over 10.
    EXPECT_EQ(adviser.line("Guaranteed in all"), "₹ 14,00,000");
}

TEST(CombinationPages, TheFundShowsYearByYearUntilItIsPaidAndCountsOnceInTheChart) {
    Adviser adviser("TRN");
    adviser.choose("Return of capital", "Income");
    // Held in a named object because fund and curve below are references into it.
    const Illustration shown = adviser.quote().illustration();
    const std::vector<double>& fund = shown.columns.back().values;
    // An assertion that stops the test, since front() on an empty column would be undefined.
    ASSERT_EQ(fund.size(), 20U);
    EXPECT_GT(fund.front(), 100000);
    EXPECT_TRUE(std::ranges::is_sorted(fund));
    const std::vector<double>& curve = shown.curves[1].values;
    EXPECT_EQ(curve.front(), fund.front());
    // A fund counted twice would lift the end of the curve above this figure.
    EXPECT_NEAR(curve.back(), shown.figures[1].amount, 0.01);
}

TEST(CombinationPages, FnwChargesForTheWaiverByTheProposersAge) {
    Adviser adviser("FNW");
    adviser.choose("Rider", "WOPP **");
    const std::string premium = adviser.line("Rider premium");
    adviser.slide("Entry age", 3);
    // The entry age must leave the waiver's charge alone, so the text saved before the slide has
    // to match.
    EXPECT_EQ(adviser.line("Rider premium"), premium);
    adviser.slide("Proposer's age", 58);
    EXPECT_NE(adviser.line("Rider premium"), premium);
}

}  // namespace
}  // namespace kavozel
