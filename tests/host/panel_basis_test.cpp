#include <gtest/gtest.h>

#include "pricing/basis.hpp"
#include "retirement/families.hpp"
#include "unit_linked/funds.hpp"

// Some panels store a number of the basis as the figure that they are known by. The host prices on the
// basis, so the two must agree.
namespace kavozel {
namespace {

TEST(PanelsAndBasis, StoreTheSameFrequencySharesAndFundCharges) {
    for (const Frequency& frequency : {annually, halfYearly, quarterly, monthly}) {
        SCOPED_TRACE(frequency.word);
        EXPECT_EQ(frequency.factor, basis::shareOf(frequency.payments));
    }
    for (const ListedFund& fund : listedFunds()) {
        SCOPED_TRACE(fund.name);
        EXPECT_EQ(fund.charge, basis::chargeOf(fund.name));
    }
}

}  // namespace
}  // namespace kavozel
