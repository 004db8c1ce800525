#pragma once

#include "widgets/info.hpp"

// The rules of the Ellery combination: one budget, paid for a fixed term, buys a fixed-term income and then
// a lifelong one that takes over from it.
namespace kavozel::elr {
inline constexpr int payingTerm = 12;
// The fixed-term income starts the year after the last premium.
inline constexpr int incomeYears = 15;
inline constexpr int lastIncomeAge = 100;
}  // namespace kavozel::elr

namespace kavozel {

Info ELR_KeyFeaturesPop_MC_1242();
Info Combo_ELR_DisclaimerPop_MC_1244();

}  // namespace kavozel
