#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"

// The rules of the income-and-cover combination: the paying term decides the income term.
namespace kavozel::jks {
struct PayingTerm {
    int years;
    int incomeYears;
};
inline constexpr PayingTerm payingTerms[] = {{6, 25}, {10, 30}};

// The longer term, for any other.
constexpr const PayingTerm& payingTermOf(double years) {
    return years == payingTerms[0].years ? payingTerms[0] : payingTerms[1];
}
}  // namespace kavozel::jks

namespace kavozel {

Choice PopUpJKS_PPT_6_10_MC_1248();
Info JKS_KeyFeaturesPop_MC_1246();
Info Combo_NotePop_JKS_MC_1250();
Info Combo_JKS_DisclaimerPop_MC_1249();

}  // namespace kavozel
