#pragma once

#include "host/kit/policy_quotes.hpp"

namespace kavozel {

// A health policy year by year: its premiums, and a column for what each of its covers would pay.
Illustration healthIllustration(const Quote& head, int age, const Flows& base, const Riders& riders,
                                std::vector<Column> covers);

}  // namespace kavozel
