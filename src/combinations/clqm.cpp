#include "combinations/clqm.hpp"

#include "combinations/common_panels.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

Choice eitherOr(std::string name, std::string text, Value& value, Option first, Option second) {
    return {.name = std::move(name),
            .marks = true,
            .text = std::move(text),
            .value = value,
            .options = {std::move(first), std::move(second)}};
}

}  // namespace

Choice CLQM_Legacy_PopUp_MC_928() {
    return eitherOr(__func__, "Legacy_txt", MyGlobals.Legacy, optionNamed("No", "No"),
                    optionNamed("Yes", "Yes"));
}

Choice CLQM_Pay_PopUp_MC_925() {
    const auto& [seven, ten] = clqm::payingPeriods;
    return eitherOr(__func__, "PayFor_txt", MyGlobals.PayFor, optionNamed("Pay07", std::string(seven.text)),
                    optionNamed("Pay10", std::string(ten.text)));
}

Choice CLQM_Return_PopUp_MC_927() {
    return eitherOr(__func__, "ReturnCapital_txt", MyGlobals.ReturnCapital, optionNamed("Lumpsum", "Lumpsum"),
                    optionNamed("Income", "Income"));
}

// On this screen AgeMax is the width of the range, not its top.
Slider SliderComboWVSTRN_Age_mc_922() {
    return {.name = __func__,
            .range = spanning(MyGlobals.AgeMin, MyGlobals.AgeMax),
            .text = "CLQM_Age_txt",
            .value = MyGlobals.CLQM_Age,
            .thumbX = MyGlobals.CLQM_AgeThumbX};
}

Stepper SliderAnnualBudget_mc_923() { return budgetStepper(__func__, combos::leastBudget); }

Info CLQM_KeyFeaturesPop_MC_920() { return {__func__, "CLQM_KeyClose_MC"}; }

Info TRN_KeyFeaturesPop_MC_921() { return {__func__, "CLQM_KeyClose_MC"}; }

Info Combo_ConditionPop_MC_944() { return {__func__, "Combo_ConditionClose_MC"}; }

Info Combo_DisclaimerPop_MC_937() {
    Info info = referencedDisclaimer(__func__, "");
    info.pages.back().onShow = [](Element& panel) {
        panel.child(referenceField).text =
            MyGlobals.WVS_TRN == "TRN" ? "L&C/Advt/2021/Jul/7395" : "L&C/Advt/2023/Sep/6184";
    };
    return info;
}

}  // namespace kavozel
