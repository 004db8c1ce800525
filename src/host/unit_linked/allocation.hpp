#pragma once

#include "host/kit/quote.hpp"
#include "widgets/slider.hpp"

// The premium spread over fifteen funds.
namespace kavozel {

struct AllocatedFund {
    std::string name;
    Slider slider;
    double charge;

    // In percent; 0 until it has been given one.
    double share() const;
};

const std::vector<AllocatedFund>& allocatedFunds();

// Adds up the shares into Fund_Total.
void totalAllocation();

// The policy in these funds, at their weighted charge. There is none until the shares make 100%.
Quote allocationQuote();

}  // namespace kavozel
