#include "combinations/jks.hpp"

#include "combinations/common_panels.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

Choice PopUpJKS_PPT_6_10_MC_1248() {
    const auto option = [](const std::string& stem, int term) {
        Option made = optionNamed(stem, term, calls(Operation::PPT_PT_IT));
        made.label = plainText(term) + " years";
        return made;
    };
    // Despite its name, the first button stands for 6 years.
    return {.name = __func__,
            .text = "PPT_txt",
            .value = MyGlobals.PPT2,
            .options = {option("Five", jks::payingTerms[0].years), option("Ten", jks::payingTerms[1].years)}};
}

Info JKS_KeyFeaturesPop_MC_1246() { return {__func__, "JKS_KeyClose_MC"}; }

Info Combo_NotePop_JKS_MC_1250() {
    return {.name = __func__, .close = "Combo_NoteClose_MC", .hides = "Combo_NotePop_MC"};
}

Info Combo_JKS_DisclaimerPop_MC_1249() { return savingsDisclaimer(__func__, "Combo_JKSDiscPop_MC"); }

}  // namespace kavozel
