/*
 * Builds the Nimbe annuity's panels from the shared builders, with both lives aged 40 to 80. Apart
 * from the coverage text, the screen parts it names carry GLM_ names, so renaming those affects
 * this plan too.
 */
#include "retirement/nimpen.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {

Choice PopUpNimPenCoverage_MC_1109() {
    return coverageChoice(__func__, "NimPen_Coverage_txt", MyGlobals.NimPen_Coverage);
}

Slider SliderNimPen_Age_mc_1107() {
    return entryAgeSlider(__func__, nimpen::youngest, nimpen::oldest, "GLM_Age_txt");
}

Slider SliderNimPen_2ndAge_mc_1108() {
    return secondAgeSlider(__func__, nimpen::youngest, nimpen::oldest, "GLM_2Age_txt");
}

Info NimPen_KeyFeaturesPop_MC_1106() { return {__func__, "GLM_KeyClose_MC"}; }

Info NimPen_DisclaimerPop_MC_1112() {
    return {__func__, "GLM_DiscClose_MC", numberedPages("GLM_Disc", "Disc", 2)};
}

}  // namespace kavozel
