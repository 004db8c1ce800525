/*
 * Builds the widgets of the critical-care plan's screen, with its limits taken from wqs_rules.hpp.
 * Picking an option changes what the screen shows of the covers and then asks the host for a new
 * total, which a step of a sum assured also asks for. The widgets are named through __func__, so
 * renaming a function here renames its widget as well.
 */
#include "health/wqs.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Option option(const wqs::PlanOption& plan, const char* summary) {
    const std::string letter(plan.letter);
    // The action outlives this call but holds the plan by reference. That works because the
    // callers pass elements of wqs::options, which last as long as the program; a temporary plan
    // would dangle.
    const auto action = [&plan](HostScreen& host) {
        host.write("HealthOptDetails_txt", std::string(plan.covers));
        // What is shown here hides a cover, hence the negations: option B shows the first two and
        // takes away CriticalHide_mc.
        host.show("CardiacHide_mc", !plan.cardiacAndCancer);
        host.show("CancerHide_mc", !plan.cardiacAndCancer);
        host.show("CriticalHide_mc", !plan.criticalIllness);
        host.call(Operation::WQS_TotalSumAssured);
    };
    return {.button = "Option" + letter + "_MC",
            .handler = "Option" + letter + "Click",
            .shown = "Option " + letter,
            .label = "Option " + letter + ": " + summary,
            .action = action};
}

Stepper sumAssured(std::string name, std::string text) {
    return afterEachStep(Operation::WQS_TotalSumAssured, {.name = std::move(name),
                                                          .text = std::move(text),
                                                          .step = wqs::sumStep,
                                                          .floor = wqs::leastSum,
                                                          .ceiling = wqs::largestSum});
}

}  // namespace

Choice PopUpPolicyOpt_WQS_MC_788() {
    return {.name = __func__,
            .text = "HealthBenOpt_txt",
            .value = MyGlobals.WQS_HealthOption,
            .options = {option(wqs::options[0], "cardiac and cancer care"),
                        option(wqs::options[1], "critical-illness care"),
                        option(wqs::options[2], "all three covers")}};
}

Slider WQSSliderPPT_MC_790() {
    return payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        host.write("PolicyTerm_txt", drag.value);
        // Premiums are paid throughout the cover, so one drag sets both terms: 20 years of
        // premiums mean a policy of 20 years.
        MyGlobals.PT_Min = MyGlobals.PT = drag.value;
    });
}

Slider SliderInsuredAgeWQS_mc_787() { return entryAgeSlider(__func__, wqs::youngest, wqs::oldest); }

Stepper Stepper_WQS_Cardiac_SA_MC_789() { return sumAssured(__func__, "CardiacCare_SA_txt"); }
Stepper Stepper_WQS_Cancer_SA_MC_791() { return sumAssured(__func__, "CancerCare_SA_txt"); }
Stepper Stepper_WQS_CriticalIll_SA_MC_792() { return sumAssured(__func__, "CriticalIllCare_SA_txt"); }

Info WQS_KeyFeaturesPop_MC_786() { return {__func__, "ORS_KeyClose_MC"}; }

Info WQSPOS_DisclaimerPop_MC_793() {
    return {__func__, "KVT_DiscClose_MC", numberedPages("KVT_Disc", "Disc", 2), "WQS_DisclaimerPop_MC"};
}

}  // namespace kavozel
