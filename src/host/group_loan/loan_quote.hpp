#pragma once

#include "host/kit/quote.hpp"

namespace kavozel {

bool twoBorrowers();

// Prices each borrower's share of the loan that the record describes.
Quote loanQuote();

}  // namespace kavozel
