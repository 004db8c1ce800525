#include "savings/lqm.hpp"

#include "display/clock.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

void resetPolicyTerm(HostScreen& host, Drag drag) {
    const double shortest = MyGlobals.Option2 == lqm::duringTerm
                                ? drag.value + lqm::yearsAfterPremiums
                                : atLeast(drag.value, lqm::shortestPolicyTerm);
    MyGlobals.PTMin = MyGlobals.PT = MyGlobals.PolicyTerm = shortest;
    host.write("PT_txt", shortest);
    host.call(Operation::genIncomeStart_LQM);
}

Option horizonOption(int horizon, TermPair pair, std::string text, int calendarYear) {
    return optionNamed(yearStem(horizon), std::move(text), [=](HostScreen& host) {
        setHorizon(host, horizon, pair.policy, calendarYear);
        MyGlobals.PPT = pair.paying;
        resetProposerAge();
    });
}

}  // namespace

Slider SliderInsuredAgeLQM_mc_671() { return entryAgeSlider(__func__, lqm::youngest, lqm::oldest); }

Slider SliderInsuredAgeLQM_POS_mc_776() {
    return entryAgeSlider(__func__, lqm::youngestAtCounter, lqm::oldestAtCounter);
}

Slider SliderLQM_PPT_mc_756() {
    return {.name = __func__,
            .range = between(MyGlobals.MinPPT, MyGlobals.MaxPPT),
            .text = "PPT_txt",
            .value = MyGlobals.PPT,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = resetPolicyTerm};
}

Slider SliderLQM_PT_mc_760() {
    return {.name = __func__,
            .range = between(MyGlobals.PTMin, MyGlobals.PTMax),
            .text = "PT_txt",
            .value = MyGlobals.PT,
            .onMove = [](HostScreen& host, Drag drag) {
                MyGlobals.PolicyTerm = drag.value;
                host.call(Operation::LQM_IncomePeriod);
            }};
}

Slider LQM_WQ_SliderHorizon_mc_690() {
    return {.name = __func__,
            .range = between(lqm::shortestHorizon, lqm::longestHorizon),
            .text = "LQM_Horizon_txt",
            .value = MyGlobals.LQM_Horizon,
            .thumbX = MyGlobals.LQM_HorizonThumbX,
            .snaps = {{12, 13, 12, 0}, {14, 18, 14, 36}, {19, 21, 21, 135}, {22, 25, 25, 209}}};
}

Choice LQM_PopUpHorizonOpt1_mc_694() {
    Choice choice{.name = __func__, .marks = true, .text = "Horizon2_txt"};
    for (const TermPair pair : horizonPairs) {
        const int horizon = lqmEarlyHorizon(pair);
        choice.options.push_back(horizonOption(
            horizon, pair, plainText(horizon) + " Years, " + pair.shortText(), currentYear() + horizon));
    }
    return choice;
}

Choice LQM_PopUpHorizonOpt2_mc_696() {
    Choice choice{.name = __func__, .marks = true, .text = "Horizon2_txt"};
    for (const TermPair pair : horizonPairs)
        choice.options.push_back(
            horizonOption(pair.policy, pair, pair.text(), currentYear() + pair.policy - 1));
    return choice;
}

Choice LQM_Goal_PopUpHorizonOpt2_mc_755() {
    Choice choice{.name = __func__, .marks = true, .text = "PolicyTerm_txt"};
    for (const TermPair pair : horizonPairs) {
        const auto store = [pair, year = currentYear()](HostScreen& host) {
            MyGlobals.PolicyTerm = pair.policy;
            MyGlobals.PPT = pair.paying;
            resetProposerAge();
            host.write("PolicyTerm_ICON_MC.PolicyTermYear_txt", year + pair.policy);
        };
        choice.options.push_back(optionNamed(yearStem(pair.policy), pair.text(), store));
    }
    return choice;
}

Choice PopUpLQM_IncomeStart_mc_758() {
    Choice choice{.name = __func__, .text = "IncomeTerm_txt", .value = MyGlobals.LQM_IncomeTerm};
    int number = 0;
    for (const FieldRef start : lqmIncomeStarts()) {
        ++number;
        const std::string stem = "iT_" + plainText(number);
        Option option = optionNamed(stem, [start] { return start.get(); });
        option.label = [start] { return start.get().text() + " years"; };
        option.labelField = stem + "_txt";
        if (number > 1) option.cover = stem + "_Dummy";
        option.action = [start, number](HostScreen& host) {
            host.write("yearS_txt", "Years");
            MyGlobals.LQM_IncomeStartYr = start.get();
            MyGlobals.LQM_DifferPeriod = number;
        };
        choice.options.push_back(option);
    }
    return choice;
}

Stepper SliderLQM_AP_mc_757() {
    return {.name = __func__,
            .holds = true,
            .text = "Premium_txt",
            .step = 1000,
            .floor = lqm::leastPremium,
            .mirror = MyGlobals.Annualiser_Premium};
}

Stepper LQM_Goal_Stepper_2_MC_743() {
    return {
        .name = __func__, .holds = true, .text = "AnnualBudget_txt", .step = 1000, .floor = lqm::leastBudget};
}

Stepper LQM_Stepper_MthInc_MC_679() {
    return {.name = __func__, .holds = true, .text = "Income_Today_txt", .step = 1000, .floor = 30000};
}

Info LQM_KeyFeaturesPop_MC_145() { return {__func__, "LQM_KeyClose_MC"}; }

Info LQM_TermsPop_MC_734() { return {__func__, "LQM_TermsClose_MC"}; }

Info LQM_PreTermsPop_MC_765() { return {__func__, "LQM_PreTermsClose_MC"}; }

Info LQM_DisclaimerPop_MC_728() {
    return {__func__, "LQM_DiscClose_MC", numberedPages("LQM_Disc", "Disc", 4)};
}

Info POS_PreTermsPop_MC_785() { return {__func__, "POS_PreTermsClose_MC"}; }

Info POS_DisclaimerPop_MC_783() {
    return {__func__, "POS_DiscClose_MC", numberedPages("POS_Disc", "Disc", 3)};
}

std::vector<FieldRef> lqmIncomeStarts() {
    return {MyGlobals.iT_1, MyGlobals.iT_2, MyGlobals.iT_3, MyGlobals.iT_4, MyGlobals.iT_5};
}

}  // namespace kavozel
