/*
 * Builds the choices, sliders and steppers of a plan whose paying terms come in several sets.
 * termSet makes each of those choices from a list of terms and a way of writing them, and all of
 * them store into the same fields. Panel names come from __func__, so they change with the
 * function names.
 */
#include "retirement/wli.hpp"

#include <map>
#include <span>

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// Wraps plainText, which takes a double, in the signature that termSet expects.
std::string inNumerals(int term) { return plainText(term); }

std::string spelt(int term) {
    // A term outside this map makes at() throw std::out_of_range, so a list used with spelt may
    // hold only 1, 5, 6 and 10.
    return std::map<int, const char*>{{1, "Single"}, {5, "Five"}, {6, "Six"}, {10, "Ten"}}.at(term);
}

// The written form goes into both the option's name and its text: 5 gives "WLI_Annuity_Five" and
// "Five Pay" with spelt, or "WLI_Annuity_5" and "5 Pay" with inNumerals. A term of 1 is shown as
// single pay in either case. The list is read only while the choice is built.
Choice termSet(std::string name, std::string (*written)(int), std::span<const int> terms) {
    Choice choice{.name = std::move(name), .text = "STMK_WLI_PPT_txt", .value = MyGlobals.STMK_WLI_PPT};
    for (const int term : terms) {
        choice.options.push_back(
            optionNamed("WLI_Annuity_" + written(term), term == 1 ? singlePay : written(term) + " Pay",
                        [term](HostScreen&) { MyGlobals.PPT = MyGlobals.STMK_WLI_PPT2 = term; }));
    }
    return choice;
}

}  // namespace

// Offers two of the four shared frequencies and, unlike frequencyChoice, sets neither AnnFreq nor
// AnnFreqPercent.
Choice PopUpSTMK_WLI_IncomeMode_MC_1194() {
    return {.name = __func__,
            .marks = true,
            .text = "STMK_WLI_Frequency_txt",
            .value = MyGlobals.STMK_WLI_Frequency,
            .options = {optionNamed("WLI_Annuity_Annual", annually.word),
                        optionNamed("WLI_Annuity_Month", monthly.word)}};
}

Choice PopUpSTMK_WLI_PPT_1_12_MC_1192() { return termSet(__func__, inNumerals, wli::allTerms); }

Choice PopUpSTMK_WLI_PPT_1_5_6_10_MC_1190() { return termSet(__func__, spelt, wli::fewTerms); }

Choice PopUpSTMK_WLI_PPT_5_6_10_MC_1191() { return termSet(__func__, spelt, wli::fewAnnualTerms); }

// The same terms as in PopUpSTMK_WLI_PPT_1_5_6_10_MC_1190, but with option names and texts in
// figures.
Choice PopUpSTMK_WLI_PPT_Pemba_JL_MC_1193() { return termSet(__func__, inNumerals, wli::fewTerms); }

Choice PopUpSTMK_WLI_PPT_Pemba_SL_MC_1198() { return termSet(__func__, inNumerals, wli::fewAnnualTerms); }

Slider SliderSTMK_WLI_Age_mc_1185() {
    return entryAgeSlider(__func__, wli::youngest, wli::oldest, "STMK_WLI_Age_txt");
}

Slider SliderSTMK_WLI_2ndAge_mc_1184() {
    return secondAgeSlider(__func__, wli::youngest, wli::oldest, "STMK_WLI_2Age_txt");
}

// The youngest age comes from the record and the oldest is fixed. The action ignores the drag
// itself and leaves the recalculation to the host.
Slider SliderSTMK_WLI_Commut_Age_mc_1196() {
    return {.name = __func__,
            .range = between(MyGlobals.CommutAgeMin, wli::lastCommutationAge),
            .text = "STMK_WLI_CommutationAge_txt",
            .value = MyGlobals.CommutationAge,
            .thumbX = MyGlobals.CommutationAgeThumbX,
            .onMove = [](HostScreen& host, Drag) { host.call(Operation::CommutCal); }};
}

Stepper SliderWLI_Annual_mc_1189() { return thousandsStepper(__func__, "WLI_Income_txt", wli::leastIncome); }

Stepper SliderWLI_PayPr_mc_1188() { return thousandsStepper(__func__, "WLI_Premium_txt", wli::leastPremium); }

}  // namespace kavozel
