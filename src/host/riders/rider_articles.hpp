#pragma once

#include "host/kit/quote.hpp"
#include "riders/rider_block.hpp"
#include "widgets/info.hpp"

namespace kavozel {

// The wording of a rider's tooltip.
Article aboutRider(const RiderKind& kind, const Sale& base);

// "₹ 5 lakh on accidental death"
std::string paymentOn(RiderCode code, double sum);

// "Up to age 60, riders add ₹ 5 lakh on accidental death. "
std::string benefitsUpTo(double age, const std::vector<std::string>& payments,
                         const std::string& subject = "riders add");

// For the illustration: what every part of the rider block that is taken pays.
std::string benefitsOfTakenRiders();

}  // namespace kavozel
