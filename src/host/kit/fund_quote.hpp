#pragma once

#include "host/kit/policy_quotes.hpp"
#include "pricing/fund.hpp"

namespace kavozel {

// The fund at both assumed rates. One that runs out is not offered, and the quote says when it would.
Quote fundQuote(const Fund& fund, const Riders& riders = {});

}  // namespace kavozel
