/*
 * Builds the panels of the Halbrook retirement plan, which pass their results on through
 * MyGlobals. The policy option decides the coverage, and the pay and plan options make the host
 * work out limits and visibility again. The paying term sets the earliest income start, and the
 * income start in turn sets the policy term, so PT and IncomeStart move together. Panel names come
 * from __func__, so they change with the function names.
 */
#include "retirement/htrr.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// Each option implies a coverage.
Option policyOption(const std::string& stem, const htrr::PolicyOption& option) {
    // The action refers to the table row itself, so option must be an element of
    // htrr::policyOptions or outlive the panel in some other way. Choosing "Duo Pension" stores
    // "Joint Life" as the coverage.
    return optionNamed(stem, std::string(option.text),
                       [&option](HostScreen&) { MyGlobals.HTRR_Coverage = option.coverage; });
}

Option payOption(const std::string& stem, const char* text) {
    // The action reads the pay option from the record and not from text, so the record must
    // already hold the new choice when it runs. PPT_MC stays hidden for single pay, which has no
    // paying term to set.
    return optionNamed(stem, text, [](HostScreen& host) {
        host.call(Operation::HTRR_PPT_PT_MinMax);
        host.show("PPT_MC", MyGlobals.HTRR_PremPayOption != singlePay);
        host.call(Operation::PlanOpt_Show_Hide);
    });
}

// Limited and regular pay, after any other option.
Choice payOptions(std::string name, std::vector<Option> options) {
    options.push_back(payOption("Limited", limitedPay));
    options.push_back(payOption("Regular", regularPay));
    return {.name = std::move(name),
            .text = "PremPayOpt_txt",
            .value = MyGlobals.HTRR_PremPayOption,
            .options = std::move(options)};
}

// Limited pay over 10 years gives an earliest start of 11, and regular pay over 10 years gives 10.
void deriveIncomeStart(HostScreen& host, Drag term) {
    const double soonest = term.value + htrr::yearsAfterPaying(MyGlobals.HTRR_PremPayOption.text());
    setShortestPolicyTerm(host, soonest);
    // This copies PT_Min, so it must come after the shortest policy term has been set.
    MyGlobals.IncomeStartMin = MyGlobals.PT_Min;
    // The income starts when the policy term ends, so both take the same value. A later start
    // picked before is dropped.
    MyGlobals.IncomeStart = MyGlobals.PT = soonest;
    host.write("IncomeStart_txt", soonest);
}

}  // namespace

// HTRR_Coverage has two writers: this choice and the action of each policy option.
Choice PopUpHTRRCoverage_MC_1129() {
    Choice choice = coverageChoice(__func__, "HTRR_Coverage_txt", MyGlobals.HTRR_Coverage, "");
    // coverageChoice sets marks for every plan, so it is turned off afterwards.
    choice.marks = false;
    return choice;
}

// Stems and rows are paired by position and must stay in the order of htrr::policyOptions.
Choice PopUpHTRR_Option_MC_1126() {
    return {.name = __func__,
            .text = "HTRR_PolicyOption_txt",
            .value = MyGlobals.HTRR_PolicyOption,
            .options = {policyOption("Option_Opt1", htrr::policyOptions[0]),
                        policyOption("Option_Opt2", htrr::policyOptions[1]),
                        policyOption("Option_Opt3", htrr::policyOptions[2])}};
}

Choice PopUpPlanOpt_HTRR_MC_1133() {
    // Both options run the same two operations, limits first and visibility second.
    const Action refresh = [](HostScreen& host) {
        host.call(Operation::HTRR_PPT_PT_MinMax);
        host.call(Operation::PlanOpt_Show_Hide);
    };
    Option lumpSum = optionNamed("Endo", "Lump Sum To Be Annuitised", refresh);
    // The record holds "Endowment", not the text on the screen, so a comparison with
    // HTRR_PlanOption has to use that word.
    lumpSum.stored = "Endowment";
    return {.name = __func__,
            .text = "PlanOpt_txt",
            .value = MyGlobals.HTRR_PlanOption,
            .options = {lumpSum, optionNamed("Income", steppedPension, refresh)}};
}

Choice PopUpPremPayOpt_1_2_HTRR_MC_1135() { return payOptions(__func__, {payOption("Single", singlePay)}); }

// Leaves out single pay, which the rules do not offer with Duo Pension Plus.
Choice PopUpPremPayOpt_3_HTRR_MC_1139() { return payOptions(__func__, {}); }

Slider SliderPPT_HTRR_MC_1136() {
    Slider slider = payingTermSlider(__func__, deriveIncomeStart);
    // Binds the slider to PPT in place of whatever payingTermSlider chose.
    slider.value = MyGlobals.PPT;
    return slider;
}

Slider SliderIncomeStart_HTRR_MC_1137() {
    return {.name = __func__,
            .range = between(MyGlobals.IncomeStartMin, MyGlobals.IncomeStartMax),
            .text = "IncomeStart_txt",
            .value = MyGlobals.IncomeStart,
            .onMove = [](HostScreen& host, Drag start) {
                // Keeps the policy term equal to the income start, as deriveIncomeStart does, and
                // does so before the host is called to work out the income term.
                MyGlobals.PT = start.value;
                host.call(Operation::genIncomeTerm_HTRR);
            }};
}

Slider SliderIncomeTerm_HTRR_MC_1138() {
    return {.name = __func__,
            .range = between(MyGlobals.IncomeTermMin, MyGlobals.IncomeTermMax),
            .text = "IncomeTerm_txt",
            .value = MyGlobals.IncomeTerm};
}

// AgeMax is the highest age on this plan, whereas the Halmoor pension uses the same field as its
// lowest.
Slider SliderHTRR_Age_mc_1127() {
    return entryAgeSlider(__func__, htrr::youngest, MyGlobals.AgeMax, "Age_txt");
}

Slider SliderHTRR_2ndAge_mc_1128() {
    Slider slider = secondAgeSlider(__func__, htrr::youngest, MyGlobals.SecondaryMaxAge, "SecondaryAge_txt");
    // Drops the binding to SecondaryAgeThumbX that secondAgeSlider makes, so this slider does not
    // use that field.
    slider.thumbX = {};
    return slider;
}

// The premium goes by 10000 from 30000, so thousandsStepper does not fit, and it is mirrored in
// MyGlobals.Premium.
Stepper SliderHTRR_AP_mc_1140() {
    return {.name = __func__,
            .holds = true,
            .text = "Premium_txt",
            .step = htrr::premiumStep,
            .floor = htrr::leastPremium,
            .mirror = MyGlobals.Premium};
}

Info HTRR_DisclaimerPop_MC_1143() {
    return {__func__, "STMK_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 2)};
}

Info HTRR_KeyFeaturesPop_MC_1125() {
    // The panel to hide has a name other than this function's, so it is given separately.
    return {.name = __func__, .close = "STMK_KeyClose_MC", .hides = "STMK_KeyFeaturesPop_MC"};
}

}  // namespace kavozel
