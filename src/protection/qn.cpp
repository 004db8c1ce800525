/*
 * Builds the panels of a term plan with a rider. The paying-term popups share bandSet, which ties
 * them to the QN_ fields and the policy-term slider, and differ in the options they offer. Changes
 * to the plan option, the paying term or the sum assured are wired to Operation::deSelectADDL,
 * except in the popup with fixed policy terms. Limits are functions that read the record when
 * asked, and the one for paying until an age needs QN_PPT2 stored first.
 */
#include "protection/qn.hpp"

#include "protection/qn_rules.hpp"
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

Quantity longestTerm() { return yearsTo(qn::coverEndAge, qn::longestTerm); }

TermOption option(const LevelTerm& term) { return levelTermOption("Tovra", term, longestTerm()); }

TermOption payTill60() {
    // The cover has to outlast the premiums: with 25 in QN_PPT2 the shortest term is 26, unless
    // shortestTermPayingUntilAge is higher.
    const auto shortest = [] { return larger(MyGlobals.QN_PPT2 + 1, qn::shortestTermPayingUntilAge); };
    return {"TovraPPT_TA60Pay_MC",    "TA60PayClick", "Pay till Age 60",
            yearsTo(qn::payUntilAge), shortest,       longestTerm()};
}

TermOption regular() {
    TermOption option = levelTermOption("Tovra", payingThroughout);
    // Options that return the premiums have their own cap, so the limit looks up the option in
    // QN_WhichOption at each call.
    option.longest = [] {
        const bool returns = qn::planOption(MyGlobals.QN_WhichOption.text()).returnsPremiums;
        return smaller(qn::coverEndAge - MyGlobals.CurrentAge,
                       returns ? qn::longestReturnTerm : qn::longestTerm);
    };
    return option;
}

TermOption toEndAge(TermOption option) {
    // Lower and upper limit get the same value, which leaves a single policy term.
    option.policyTerm = option.longest = yearsTo(qn::coverEndAge);
    return option;
}

Choice optionChoice(std::string name, int count) {
    return numberedOptions(std::move(name), "QN_WhichOption_txt", MyGlobals.QN_WhichOption, count,
                           calls(Operation::deSelectADDL));
}

void resetVals(HostScreen& host) {
    // The set is built without a name because it serves only to reach the fields and apply(), not
    // as a panel. The option's text is shown and stored here before apply() gets the option.
    const TermOptionSet set = bandSet("");
    const TermOption fiveYears = option(fiveYearPay);
    host.write(set.shownText, fiveYears.text);
    set.storedText.set(fiveYears.text);
    set.apply(fiveYears, host);
}

}  // namespace

Slider SliderInsuredAgeQN_QN_mc_297() { return entryAgeSlider(__func__, qn::youngest, qn::lastUsualAge); }

Choice QN_PopUpOptions_mc_303() { return optionChoice(__func__, static_cast<int>(qn::planOptions.size())); }

Choice QN_PopUpOptions2_mc_305() {
    Choice choice = optionChoice(__func__, qn::optionsForLaterAges);
    // This shorter list of options goes back to five-year pay first; the full list has no such
    // step.
    choice.before = resetVals;
    return choice;
}

Choice PopUpTovraAge50PPT_mc_308() {
    return bandSet(__func__).offering(
        {option(fiveYearPay), option(tenYearPay), option(twelveYearPay), payTill60(), regular()});
}

Choice PopUpTovraAge65PPT_mc_309() {
    return bandSet(__func__).offering(
        {option(fiveYearPay), option(tenYearPay), option(twelveYearPay), regular()});
}

Choice PopUpTovraAge70PPT_mc_310() { return bandSet(__func__).offering({option(fiveYearPay), regular()}); }

Choice PopUpTovra51012PPT_mc_311() {
    TermOptionSet set = bandSet(__func__);
    // toEndAge fixes the term, so there is no slider to adjust and no panel to show.
    set.slider = set.panel = "";
    set.afterBounds.reset();
    return set.offering(
        {toEndAge(option(fiveYearPay)), toEndAge(option(tenYearPay)), toEndAge(option(twelveYearPay))});
}

Slider TovraSliderPolicyTerm_MC_313() {
    // The slider string has to match the one in bandSet, which names the same slider for the
    // paying-term popups.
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
