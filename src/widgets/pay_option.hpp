#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

inline constexpr const char* singlePay = "Single Pay";
inline constexpr const char* limitedPay = "Limited Pay";
inline constexpr const char* regularPay = "Regular Pay";

// The operation that tells the host of each way of paying.
struct PayOperations {
    Operation single;
    Operation limited;
    Operation regular;
};

// The pop-up of single, limited and regular pay. A choice shows its text in PremPayOpt_txt, stores it
// in PlanOption and in `copy`, calls its operation, and last runs `then`.
Choice payOptionChoice(std::string name, PayOperations operations, FieldRef copy = {}, Action then = {});

}  // namespace kavozel
