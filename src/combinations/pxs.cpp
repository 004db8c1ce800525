#include "combinations/pxs.hpp"

#include "combinations/common_panels.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

Option planOption(const pxs::PlanOption& option) {
    const std::string stem(option.stem);
    return optionNamed(stem, stem + " Benefit", [&option](HostScreen& host) {
        MyGlobals.PPT2 = pxs::payingTerm;
        MyGlobals.PT = option.policyTerm;
        host.write("PayFor_txt", "PPT^ " + plainText(pxs::payingTerm) + ", PT^^ " +
                                     plainText(option.policyTerm) + " years");
    });
}

}  // namespace

Slider SliderCombo_Age_mc_947() {
    return {.name = __func__,
            .range = between(MyGlobals.AgeMin, MyGlobals.AgeMax),
            .text = "Age_txt",
            .value = MyGlobals.CurrentAge};
}

Choice PXS_PlanOpt_PopUp_MC_948() {
    return {.name = __func__,
            .text = "PlanOption_txt",
            .value = MyGlobals.PXS_PlanOption,
            .options = {planOption(pxs::planOptions[0]), planOption(pxs::planOptions[1])}};
}

Info PXS_KeyFeaturesPop_MC_946() { return {__func__, "PXS_KeyClose_MC"}; }

Info ComboPXS_ConditionPop_MC_951() { return {__func__, "Combo_ConditionClose_MC"}; }

Info ComboPXS_DisclaimerPop_MC_950() {
    return referencedDisclaimer(__func__, "A sample illustration, without a reference number.");
}

}  // namespace kavozel
