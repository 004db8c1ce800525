#pragma once

#include "host/kit/quote.hpp"
#include "pricing/annuity.hpp"

namespace kavozel {

struct AnnuityView {
    bool fromGoal = false;  // the adviser entered the income, so the premium is the headline
    std::string income = "annuity";
    std::string singlePremium = "Purchase price";
};

Quote annuityQuote(const AnnuityPolicy& policy, const AnnuityView& view = {});

// "age 65", or for two lives "ages 65 and 62".
std::string agesAfter(const Lives& lives, int years);

}  // namespace kavozel
