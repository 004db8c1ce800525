/*
 * Builds the panels of the Glenmoor annuity from the shared builders and the limits in
 * glm_rules.hpp. Each function passes its own name on as the panel's name through __func__, so
 * renaming a function renames its panel. Choices act on the host's covers and on MyGlobals, which
 * the deferment slider takes its upper end from.
 */
#include "retirement/glm.hpp"

#include "record/my_globals.hpp"
#include "retirement/annuity_rules.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

Option annuityType(const std::string& stem, const glm::AnnuityType& type) {
    // The action holds a reference to the row, so type must be an element of glm::types or
    // something else that lasts as long as the option, never a temporary. For the deferred type it
    // uncovers the deferment and shows ROP_mc; for the plain immediate one it does the reverse.
    return optionNamed(stem, std::string(type.text), [&type](HostScreen& host) {
        host.show(defermentCover, !type.deferred);
        host.show("ROP_mc", type.returnsPrice);
    });
}

}  // namespace

Choice PopUpGLMCoverage_MC_1094() {
    return coverageChoice(__func__, "GLM_Coverage_txt", MyGlobals.GLM_Coverage);
}

// The stems are matched to glm::types by position, so reordering that table would put the wrong
// text and covers on an option.
Choice PopUpGLMTypePlan_MC_1101() {
    return {.name = __func__,
            .marks = true,
            .text = "GLM_TypePlan_txt",
            .value = MyGlobals.GLM_TypePlan,
            .options = {annuityType("GLM_ILA", glm::types[0]), annuityType("GLM_Return", glm::types[1]),
                        annuityType("GLM_Deferred", glm::types[2])}};
}

Slider SliderGLM_Age_mc_1091() { return entryAgeSlider(__func__, glm::youngest, glm::oldest, "GLM_Age_txt"); }

Slider SliderGLM_2ndAge_mc_1092() {
    return secondAgeSlider(__func__, glm::youngest, glm::oldest, "GLM_2Age_txt");
}

// The shortest deferment is fixed at 1, while the longest comes from the record.
Slider SliderGLM_Deferment_mc_1097() {
    return defermentSlider(__func__, spanning(1, MyGlobals.Max_Def_Period), "GLM_Deferment_txt");
}

Info GLM_KeyFeaturesPop_MC_1072() { return {__func__, "GLM_KeyClose_MC"}; }

Info GLM_DisclaimerPop_MC_1105() {
    return {__func__, "GLM_DiscClose_MC", numberedPages("GLM_Disc", "Disc", 2)};
}

Info GLM_FaqPop_MC_1075() { return {__func__, "GLM_FaqClose_MC", numberedPages("GLM_Faq", "Faq", 11)}; }

Choice PopUpAnnuityFrequency_MC_1103() { return frequencyChoice(__func__, ""); }

// This and the purchase price both move by 1000, but from different floors: 10000 here and 1000
// there.
Stepper SliderFrequencyAnnuity_mc_1100() {
    return thousandsStepper(__func__, "RecAnnuity_txt", annuities::leastRequiredAnnuity);
}

Stepper SliderPurchasePrice_mc_1099() {
    return thousandsStepper(__func__, "PurchasePrice_txt", annuities::leastPurchasePrice);
}

}  // namespace kavozel
