#pragma once

#include <string_view>

#include "combinations/combination_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The rules of the screen that the WVS and TRN solutions share: how long the budget is paid.
namespace kavozel::clqm {
struct PayingPeriod {
    std::string_view text;
    int years;
};
inline constexpr PayingPeriod payingPeriods[] = {{"7 Years", 7}, {"10 Years", 10}};

// The longer period, before any choice.
constexpr int payingYears(std::string_view text) {
    for (const PayingPeriod& period : payingPeriods) {
        if (period.text == text) return period.years;
    }
    return payingPeriods[1].years;
}
}  // namespace kavozel::clqm

// The screen that the WVS and TRN solutions share.
namespace kavozel {

Choice CLQM_Legacy_PopUp_MC_928();
Choice CLQM_Pay_PopUp_MC_925();
Choice CLQM_Return_PopUp_MC_927();
Slider SliderComboWVSTRN_Age_mc_922();
Stepper SliderAnnualBudget_mc_923();
Info CLQM_KeyFeaturesPop_MC_920();
Info TRN_KeyFeaturesPop_MC_921();
Info Combo_ConditionPop_MC_944();
Info Combo_DisclaimerPop_MC_937();

}  // namespace kavozel
