/*
 * Fills in one plan's sum-assured stepper and information panels; each takes its name from
 * __func__, so renaming a function changes the panel name it hands over.
 */
#include "savings/tessel.hpp"

#include "savings/tessel_rules.hpp"

namespace kavozel {

Stepper SliderTesselSumAssured_mc_863() {
    return {.name = __func__, .text = "TesselSumAssured_txt", .step = 1000, .floor = tessel::leastSum};
}

Info Tessel_DisclaimerPop_MC_868() {
    return {__func__, "Tessel_DiscClose_MC", numberedPages("Tessel_Disc", "Disc", 2)};
}

Info Tessel_KeyFeaturesPop_MC_856() {
    return {.name = __func__, .close = "Tessel_KeyClose_MC", .hides = "TSL_KeyFeaturesPop_MC"};
}

Info Tessel_TermsPop_MC_872() { return {__func__, "Tessel_TermsClose_MC"}; }

}  // namespace kavozel
