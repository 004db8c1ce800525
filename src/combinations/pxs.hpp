#pragma once

#include <string_view>

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"

// The rules of the benefit-option combination: each plan option fixes the terms.
namespace kavozel::pxs {
inline constexpr int payingTerm = 5;
struct PlanOption {
    std::string_view stem;
    int policyTerm;
    bool paysLumpSum;  // otherwise an income, from the year after the premiums
};
inline constexpr PlanOption planOptions[] = {{"Lumpsum", 15, true}, {"Early", 10, false}};

// The first, before any choice.
constexpr const PlanOption& planOptionOf(std::string_view text) {
    for (const PlanOption& option : planOptions) {
        if (text.starts_with(option.stem)) return option;
    }
    return planOptions[0];
}
}  // namespace kavozel::pxs

namespace kavozel {

Slider SliderCombo_Age_mc_947();
Choice PXS_PlanOpt_PopUp_MC_948();
Info PXS_KeyFeaturesPop_MC_946();
Info ComboPXS_ConditionPop_MC_951();
Info ComboPXS_DisclaimerPop_MC_950();

}  // namespace kavozel
