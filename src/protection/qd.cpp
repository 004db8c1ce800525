/*
 * Describes the panels of a plan sold for 30 or 40 years with rider packages. The term choices and
 * the life cover popup come from the shared long-term builders, which are given the panel names
 * and, for the popup, the record fields. The rider packages have their own action, which writes
 * out what the picked package contains.
 */
#include "protection/qd.hpp"

#include "protection/long_term_panels.hpp"
#include "protection/qd_rules.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

Option package(std::string button, std::string handler, const char* text, const char* label,
               const char* contents) {
    // The action keeps the bare contents pointer until the button is pressed, so pass string
    // literals or other text that lives that long.
    return {.button = std::move(button),
            .handler = std::move(handler),
            .shown = text,
            .label = label,
            .action = [contents](HostScreen& host) { host.write("RiderWhich2_txt", contents); }};
}

}  // namespace

Slider SliderInsuredAgeQelvik_mc_459() { return entryAgeSlider(__func__, qd::youngest, qd::oldest); }

Choice PopUpQD_PPT_mc_464() { return longPlanPayingTerms(__func__); }

Choice PopUpQD_PT_mc_465() { return longPolicyTerms(__func__); }

Choice Qelvin_PopUpRider_mc_466() {
    // The constants from the header are the option's text; the label is a separate description and
    // can be reworded without changing them.
    return RiderPickPopup{__func__}.offering({
        package("Rider1_MC", "R1Click", accidentPackage, "Package 1: accident cover", "ADB + ATPD"),
        package("Rider2_MC", "R2Click", fullPackage, "Package 2: accident and health cover",
                "ADB + ATPD + VX + KRB"),
        package("NoRider_MC", "NoRiderClick", noRider, "No rider", ""),
    });
}

Info QD_KeyFeaturesPop_MC_458() { return {__func__, "eXW_KeyClose_MC"}; }

Info QD_KnowMorePop_MC_461() { return {__func__, "eXW_KeyClose_MC", {}, "Know_More_Pop_mc"}; }

Info QelvinTermsPop_MC_497() { return {__func__, "PreTermsClose_MC", {}, "PreTermsPop_MC"}; }

Info QelvinIII_DisclaimerPop_MC_495() {
    return {__func__, "DiscClose_MC", numberedPages("Disc", "Disc", 4), "DisclaimerPop_QDIII_MC"};
}

Dialog QDII_LifeCoverSA_mc_473() {
    return lifeCoverPopup(__func__, "QDII_LifeCoverSA_PopUp_mc", MyGlobals.QD_SumAssured, MyGlobals.TTI_RSA);
}

}  // namespace kavozel
