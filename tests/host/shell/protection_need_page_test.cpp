#include <gtest/gtest.h>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

// The loan runs for as many instalments as it takes to clear it, the last of them perhaps smaller.
TEST(ProtectionNeedPage, TheLoanRunsUntilTheLastInstalmentClearsIt) {
    const struct {
        int instalmentSteps;  // of ₹ 1,000 from the opening ₹ 20,000, on a loan of ₹ 20 lakh
        const char* runs;
    } cases[] = {
        {0, "100 months"},   // exactly 100 instalments
        {1, "96 months"},    // 95 of ₹ 21,000 leave ₹ 5,000 for a 96th
        {-1, "106 months"},  // 105 of ₹ 19,000 leave ₹ 5,000 for a 106th
    };
    for (const auto& [steps, runs] : cases) {
        Adviser adviser("ProtectionNeed");
        adviser.step("Monthly instalment", steps);
        EXPECT_EQ(adviser.line("Loan repaid in"), runs) << steps;
    }
}

}  // namespace
}  // namespace kavozel
