#include "savings/tdwl.hpp"

#include "record/my_globals.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

Choice termSet(std::string name, const std::vector<int>& terms) {
    Choice choice{.name = std::move(name), .marks = true, .text = "PPTDisplay_txt"};
    for (const int term : terms) {
        const auto store = [term](HostScreen& host) {
            host.write("PPT_txt", term);
            MyGlobals.PPT = MyGlobals.PT = term;
            resetProposerAge();
            host.write("IncomeTerm_txt", 2 * term);
        };
        choice.options.push_back(optionNamed(yearStem(term), plainText(term) + " years", store));
    }
    return choice;
}

}  // namespace

Slider SliderInsuredAgeTDWL_mc_989() { return entryAgeSlider(__func__, 6, 60); }

Choice PopUpHorizonOpt5PayTDWL_mc_999() { return termSet(__func__, {5, 8, 12}); }

Choice PopUpHorizonOptTDWL_mc_1000() { return termSet(__func__, {8, 12}); }

Stepper Premium_StepperTDWL_MC_1021() {
    return {.name = __func__, .text = "Premium_txt", .step = 1000, .floor = 36000};
}

Info TDWL_DisclaimerPop_MC_1009() {
    return {__func__, "TDWL_DiscClose_MC", numberedPages("TDWL_Disc", "Disc", 3)};
}

Info TDWL_KeyFeaturesPop_MC_147() { return {__func__, "TDWL_KeyClose_MC"}; }

Info TDWL_TermsPop_MC_1014() { return {__func__, "TDWL_TermsClose_MC"}; }

}  // namespace kavozel
