#include "health/wqs.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

struct Included {
    bool cardiacAndCancer = false;
    bool criticalIllness = false;
};

Option option(const std::string& letter, const char* summary, const char* covers, Included included) {
    const auto action = [=](HostScreen& host) {
        host.write("HealthOptDetails_txt", covers);
        host.show("CardiacHide_mc", !included.cardiacAndCancer);
        host.show("CancerHide_mc", !included.cardiacAndCancer);
        host.show("CriticalHide_mc", !included.criticalIllness);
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
                                                          .step = 100000,
                                                          .floor = 500000,
                                                          .ceiling = 4000000});
}

}  // namespace

Choice PopUpPolicyOpt_WQS_MC_788() {
    return {
        .name = __func__,
        .text = "HealthBenOpt_txt",
        .value = MyGlobals.WQS_HealthOption,
        .options = {
            option("A", "cardiac and cancer care", "Cardiac Care + Cancer Care", {.cardiacAndCancer = true}),
            option("B", "critical-illness care", "Critical Illness Care", {.criticalIllness = true}),
            option("C", "all three covers", "Cardiac Care + Cancer Care + Critical Illness Care",
                   {true, true})}};
}

Slider WQSSliderPPT_MC_790() {
    return payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        host.write("PolicyTerm_txt", drag.value);
        MyGlobals.PT_Min = MyGlobals.PT = drag.value;
    });
}

Slider SliderInsuredAgeWQS_mc_787() { return entryAgeSlider(__func__, 18, 65); }

Stepper Stepper_WQS_Cardiac_SA_MC_789() { return sumAssured(__func__, "CardiacCare_SA_txt"); }
Stepper Stepper_WQS_Cancer_SA_MC_791() { return sumAssured(__func__, "CancerCare_SA_txt"); }
Stepper Stepper_WQS_CriticalIll_SA_MC_792() { return sumAssured(__func__, "CriticalIllCare_SA_txt"); }

Info WQS_KeyFeaturesPop_MC_786() { return {__func__, "ORS_KeyClose_MC"}; }

Info WQSPOS_DisclaimerPop_MC_793() {
    return {__func__, "KVT_DiscClose_MC", numberedPages("KVT_Disc", "Disc", 2), "WQS_DisclaimerPop_MC"};
}

}  // namespace kavozel
