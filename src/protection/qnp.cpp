/*
 * Builds the panels of the plan whose record fields start with QNP. The panels share no objects,
 * only the record: a picked paying term stores QNP_PPT2 and QNP_PolicyTerm and sends the slider
 * back to its left end, and the slider then works on that same QNP_PolicyTerm. Panels are named by
 * __func__, so renaming a function renames its panel.
 */
#include "protection/qnp.hpp"

#include "protection/qnp_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "protection/term_rider_pick.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// Both age bands write the same fields and reset the same slider, so the two pop-ups differ just
// in the terms they offer. Picking the 10-year term stores 10 in QNP_PPT2 and 15 in QNP_PolicyTerm
// and PT_Min.
TermOptionSet bandSet(std::string name) {
    return {.name = std::move(name),
            .shownText = "QNP_PPT_txt",
            .storedText = MyGlobals.QNP_PPT,
            .term = MyGlobals.QNP_PPT2,
            .policyTerm = MyGlobals.QNP_PolicyTerm,
            .policyTermText = "QNP_PolicyTerm_txt",
            .slider = "SliderTovraPlusPolicyTerm_mc"};
}

TermOption option(const LevelTerm& term) { return levelTermOption("TovraPlus", term); }

}  // namespace

Choice PopUpTovraPlusAge65PPT_mc_345() {
    return bandSet(__func__).offering(
        {option(fiveYearPay), option(tenYearPay), option(twelveYearPay), option(payingThroughout)});
}

// Offers no 10- or 12-year paying term, in step with lastLimitedPayAge, which is 65.
Choice PopUpTovraPlusAge70PPT_mc_346() {
    return bandSet(__func__).offering({option(fiveYearPay), option(payingThroughout)});
}

Choice QNP_PopUpOptions_mc_344() {
    return numberedOptions(__func__, "QNP_WhichOption_txt", MyGlobals.QNP_WhichOption, qnp::planOptions);
}

Slider TovraPlusSliderPolicyTerm_MC_347() {
    Slider slider = riderTermSlider(__func__, "SliderTovraPlusPolicyTerm_mc", MyGlobals.QNP_PolicyTermThumbX,
                                    MyGlobals.QNP_Rider_PremMax_Calculated);
    // riderTermSlider starts from the general policy-term slider, so the text and value are
    // pointed at this plan's own fields afterwards.
    slider.text = "QNP_PolicyTerm_txt";
    slider.value = MyGlobals.QNP_PolicyTerm;
    return slider;
}

Stepper Stepper_TovraPlusSumAssured_MC_341() {
    return afterAddAndBeforeSubtract(Operation::deSelectQNPADDL,
                                     sumAssuredStepper(__func__, "QNP_SumAssured_txt"));
}

Stepper Stepper_TovraPlusRiderSumAssured_MC_351() {
    return addlSumStepper(__func__, "QNP_Rider_SumAssured_txt", std::nullopt);
}

Choice QNP_PopUpRider_mc_349() {
    // Matched by position to size, select and checkAge; all three share one type, so a wrong order
    // would still compile.
    return termRiderPick(__func__,
                         {Operation::cal_QNP_RSA, Operation::selectQNPADDL, Operation::Chk_ADDLQNP_Age});
}

Info QNP_KeyFeaturesPop_MC_338() { return {__func__, "QNP_KeyClose_MC"}; }

Info TovraPlus_DisclaimerPop_MC_353() {
    return {__func__, "TovraPlus_DiscClose_MC", numberedPages("Disc", "Disc", 3)};
}

Info QNP_FaqPop_MC_339() {
    return {__func__, "TovraPlus_FaqClose_MC", numberedPages("TovraPlus_Faq", "Faq", 4)};
}

}  // namespace kavozel
