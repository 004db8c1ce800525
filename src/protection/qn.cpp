#include "protection/qn.hpp"

#include "protection/term_plan_panels.hpp"
#include "protection/term_rider_pick.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

TermOptionSet bandSet(std::string name) {
    return {.name = std::move(name),
            .shownText = "QN_PPT_txt",
            .storedText = MyGlobals.QN_PPT,
            .term = MyGlobals.QN_PPT2,
            .policyTerm = MyGlobals.QN_PolicyTerm,
            .policyTermText = "QN_PolicyTerm_txt",
            .slider = "SliderQNPolicyTerm_mc",
            .afterBounds = Operation::deSelectADDL,
            .wholeLifeState = true,
            .panel = "TovraPolicyTerm_mc"};
}

TermOption pay5() { return {"TovraPPT_5Pay_MC", "AnnualClick", "5 Pay", 5, 10, yearsTo(85, 67)}; }
TermOption pay10() { return {"TovraPPT_10Pay_MC", "SemiClick", "10 Pay", 10, 15, yearsTo(85, 67)}; }
TermOption pay12() { return {"TovraPPT_12Pay_MC", "Pay12Click", "12 Pay", 12, 15, yearsTo(85, 67)}; }

TermOption payTill60() {
    const auto shortest = [] { return larger(MyGlobals.QN_PPT2 + 1, 15); };
    return {"TovraPPT_TA60Pay_MC", "TA60PayClick", "Pay till Age 60", yearsTo(60), shortest, yearsTo(85, 67)};
}

TermOption regular() {
    const auto longest = [] {
        return smaller(85 - MyGlobals.CurrentAge, MyGlobals.QN_WhichOption == "Option 2" ? 50 : 67);
    };
    return {"TovraPPT_Reg_MC", "QtyClick", "Regular", 10, 10, longest};
}

TermOption toAge85(TermOption option) {
    option.policyTerm = option.longest = yearsTo(85);
    return option;
}

Choice planOptions(std::string name, int count) {
    return numberedOptions(std::move(name), "QN_WhichOption_txt", MyGlobals.QN_WhichOption, count,
                           calls(Operation::deSelectADDL));
}

void resetVals(HostScreen& host) {
    const TermOptionSet set = bandSet("");
    const TermOption option = pay5();
    host.write(set.shownText, option.text);
    set.storedText.set(option.text);
    set.apply(option, host);
}

}  // namespace

Slider SliderInsuredAgeQN_QN_mc_297() { return entryAgeSlider(__func__, 18, 50); }

Choice QN_PopUpOptions_mc_303() { return planOptions(__func__, 4); }

Choice QN_PopUpOptions2_mc_305() {
    Choice choice = planOptions(__func__, 2);
    choice.before = resetVals;
    return choice;
}

Choice PopUpTovraAge50PPT_mc_308() {
    return bandSet(__func__).offering({pay5(), pay10(), pay12(), payTill60(), regular()});
}

Choice PopUpTovraAge65PPT_mc_309() {
    return bandSet(__func__).offering({pay5(), pay10(), pay12(), regular()});
}

Choice PopUpTovraAge70PPT_mc_310() { return bandSet(__func__).offering({pay5(), regular()}); }

Choice PopUpTovra51012PPT_mc_311() {
    TermOptionSet set = bandSet(__func__);
    set.slider = set.panel = "";
    set.afterBounds.reset();
    return set.offering({toAge85(pay5()), toAge85(pay10()), toAge85(pay12())});
}

Slider TovraSliderPolicyTerm_MC_313() {
    Slider slider = riderTermSlider(__func__, "SliderQNPolicyTerm_mc", MyGlobals.QN_PolicyTermThumbX,
                                    MyGlobals.QN_Rider_PremMax_Calculated);
    slider.text = "QN_PolicyTerm_txt";
    slider.value = MyGlobals.QN_PolicyTerm;
    return slider;
}

Stepper Stepper_TovraSumAssured01_MC_299() {
    return afterAddAndBeforeSubtract(Operation::deSelectADDL,
                                     sumAssuredStepper(__func__, "QN_SumAssured_txt"));
}

Stepper Stepper_TovraRiderSumAssured02_MC_319() {
    return addlSumStepper(__func__, "QN_Rider_SumAssured_txt", MyGlobals.QN_Rider_SAMax);
}

Choice QN_PopUpRider_mc_316() {
    return termRiderPick(__func__, {Operation::Cal_RSA, Operation::selectADDL, Operation::Chk_ADDL_Age});
}

Info QN_KeyFeaturesPop_MC_288() { return {__func__, "QN_KeyClose_MC"}; }

Info Tovra_DisclaimerPop_MC_333() {
    return {__func__, "Tovra_DiscClose_MC", numberedPages("Tovra_Disc", "Disc", 3)};
}

Info QN_FaqPop_MC_289() { return {__func__, "Tovra_FaqClose_MC", numberedPages("Tovra_Faq", "Faq", 5)}; }

}  // namespace kavozel
