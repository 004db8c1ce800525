/*
 * Builds the term choices, entry-age slider, premium stepper and information panels of one plan
 * from the limits in tdwl_rules.hpp. Panel names come from __func__, so renaming a function
 * renames its panel. Both term choices go through termSet, whose options write to the screen and
 * to MyGlobals.
 */
#include "savings/tdwl.hpp"

#include "record/my_globals.hpp"
#include "savings/tdwl_rules.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

Choice termSet(std::string name, const std::vector<int>& terms) {
    Choice choice{.name = std::move(name), .marks = true, .text = "PPTDisplay_txt"};
    for (const int term : terms) {
        // The term is captured by value because the options outlive the loop. Picking 8 stores 8
        // as both PPT and PT, resets the proposer's age and writes 16 as the income term.
        const auto store = [term](HostScreen& host) {
            host.write("PPT_txt", term);
            MyGlobals.PPT = MyGlobals.PT = term;
            resetProposerAge();
            host.write("IncomeTerm_txt", tdwl::incomeMultiple * term);
        };
        choice.options.push_back(optionNamed(yearStem(term), plainText(term) + " years", store));
    }
    return choice;
}

}  // namespace

Slider SliderInsuredAgeTDWL_mc_989() { return entryAgeSlider(__func__, tdwl::youngest, tdwl::oldest); }

Choice PopUpHorizonOpt5PayTDWL_mc_999() {
    return termSet(__func__, {tdwl::shortestTerm, tdwl::middleTerm, tdwl::longestTerm});
}

Choice PopUpHorizonOptTDWL_mc_1000() { return termSet(__func__, {tdwl::middleTerm, tdwl::longestTerm}); }

Stepper Premium_StepperTDWL_MC_1021() {
    return {.name = __func__, .text = "Premium_txt", .step = 1000, .floor = tdwl::leastPremium};
}

Info TDWL_DisclaimerPop_MC_1009() {
    return {__func__, "TDWL_DiscClose_MC", numberedPages("TDWL_Disc", "Disc", 3)};
}

Info TDWL_KeyFeaturesPop_MC_147() { return {__func__, "TDWL_KeyClose_MC"}; }

Info TDWL_TermsPop_MC_1014() { return {__func__, "TDWL_TermsClose_MC"}; }

}  // namespace kavozel
