#include "savings/hts.hpp"

#include <cmath>

#include "record/my_globals.hpp"
#include "savings/special_date.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/channels.hpp"

namespace kavozel {
namespace {

bool throughNrvk() { return MyGlobals.ChannelName == nrvkBank.stored; }

void redoPolicyTerm(HostScreen& host, Operation operation) {
    host.call(operation);
    host.write("PT_txt", MyGlobals.PT);
}

// The options from the second on, whose years the host supplies. `between` runs before the deferment is
// stored.
Choice laterIncomeStarts(std::string name, const Action& between) {
    Choice choice{.name = std::move(name), .text = "IncomeTerm_txt", .value = MyGlobals.HTS_IncomeTerm};
    for (int deferment = 0; const Real* start : htsIncomeStarts()) {
        const std::string stem = "iT_" + plainText(deferment + 2);
        choice.options.push_back(
            {.button = stem + "_MC",
             .handler = stem + "_Click",
             .shown = [start] { return *start; },
             .label = [start] { return std::isnan(*start) ? "" : plainText(*start) + " Years"; },
             .action =
                 [between, deferment](HostScreen& host) {
                     host.write("yearS_txt", "Years");
                     if (between) between(host);
                     MyGlobals.HTS_DifferPeriod = deferment;
                 },
             .labelField = stem + "_txt"});
        ++deferment;
    }
    return choice;
}

Slider payingTerm(std::string name, std::function<void(HostScreen&, Drag)> onMove) {
    return {.name = std::move(name),
            .range = between(MyGlobals.MinPPT, MyGlobals.MaxPPT),
            .text = "PPT_txt",
            .value = MyGlobals.PPT,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = std::move(onMove)};
}

Slider deferredPayingTerm(std::string name, Operation policyTerm) {
    return payingTerm(std::move(name), [policyTerm](HostScreen& host, Drag) {
        redoPolicyTerm(host, policyTerm);
        host.call(Operation::genIncomeStartV2);
    });
}

std::vector<Option> variantOptions() {
    std::vector<Option> options;
    for (const hts::PlanVariant& variant : hts::variants) {
        const std::string stem = "Varient" + plainText(static_cast<int>(options.size()) + 1);
        options.push_back({stem + "_MC", stem + "Click", std::string(variant.text)});
    }
    return options;
}

}  // namespace

std::array<Real*, 6> htsIncomeStarts() {
    return {&MyGlobals.iT_2, &MyGlobals.iT_3, &MyGlobals.iT_4,
            &MyGlobals.iT_5, &MyGlobals.iT_6, &MyGlobals.iT_7};
}

Choice PopUpHTS_PlanVarient_mc_1227() {
    return {.name = __func__,
            .text = "HTS_PlanVarient_txt",
            .value = MyGlobals.HTS_PlanVarient,
            .options = variantOptions()};
}

Choice PopUpHTS_PT_mc_1229() {
    const auto term = [](const char* button, const char* handler, int years) {
        return Option{.button = button,
                      .handler = handler,
                      .shown = years,
                      .label = plainText(years) + " years",
                      .action = calls(Operation::HTS_IncomePeriod)};
    };
    return {.name = __func__,
            .marks = true,
            .text = "PT_txt",
            .value = MyGlobals.PT,
            .options = {term("PPT_30_MC", "PT30Click", hts::shorterImmediateTerm),
                        term("PPT_40_MC", "PT40Click", hts::longerImmediateTerm)}};
}

Choice PopUpHTS_IncomeStart_mc_1230() {
    Choice choice = laterIncomeStarts(__func__, [](HostScreen& host) {
        host.call(Operation::diasble_SP_Date);
        redoPolicyTerm(host, throughNrvk() ? Operation::HTS_Max_PT_NRVK_All : Operation::HTS_Max_PT3);
    });
    const Action atOnce = [](HostScreen& host) {
        host.write("yearS_txt", "Year");
        redoPolicyTerm(host, throughNrvk() ? Operation::HTS_Max_PT_NRVK_All : Operation::HTS_Max_PT2);
    };
    choice.options.insert(
        choice.options.begin(),
        Option{
            .button = "iT_1_MC", .handler = "iT_1_Click", .shown = 1, .label = "1 Year", .action = atOnce});
    return choice;
}

Choice PopUpHTS_IncomeStartV2_mc_1226() { return laterIncomeStarts(__func__, {}); }

Slider SliderHTS_Age_mc_1224() { return entryAgeSlider(__func__, hts::youngest, hts::oldest, "Age_txt"); }

Slider SliderHTS_PPT_V1_mc_1228() {
    return payingTerm(__func__, [](HostScreen& host, Drag drag) {
        redoPolicyTerm(host, throughNrvk() && drag.value == hts::shortestPayingTerm ? Operation::NRVK_MinMax
                                                                                    : Operation::HTS_Max_PT2);
    });
}

Slider SliderHTS_PPT_V2_mc_1235() {
    Slider slider = deferredPayingTerm(__func__, Operation::HTS_Max_PT_V2);
    slider.band = [](double years) -> double {
        // The longest of the terms that the value reaches.
        double term = MyGlobals.PPT;
        for (const int each : hts::returnedPremiumTerms) {
            if (years >= each) term = each;
        }
        return term;
    };
    return slider;
}

Slider SliderHTS_PPT_V3_mc_1237() { return deferredPayingTerm(__func__, Operation::HTS_Max_PT_V3); }

Slider SliderHTS_PT_V2_V3_mc_1236() {
    return {.name = __func__,
            .range = between(MyGlobals.PTMin, MyGlobals.PTMax),
            .text = "PT_txt",
            .value = MyGlobals.PT,
            .onMove = [](HostScreen& host, Drag) { host.call(Operation::HTS_IncomePeriod); }};
}

Slider SliderHTS_DD_mc_1232() { return specialDaySlider(__func__, Operation::check_Val_SP_Date); }

Slider SliderHTS_MM_mc_1233() { return specialMonthSlider(__func__, Operation::check_Val_SP_Date); }

Info HTS_KeyFeaturesPop_MC_1223() { return {__func__, "OSK_KeyClose_MC"}; }

Info HTS_TermsPop_MC_1241() { return {__func__, "OSK_TermsClose_MC"}; }

Info HTS_DisclaimerPop_MC_1240() {
    return {__func__, "STMK_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 3)};
}

Info HTS_ROP_ToolTip_mc_1234() {
    return {.name = __func__, .close = "Close_MC", .hides = "SpecialDate_ToolTip_mc"};
}

}  // namespace kavozel
