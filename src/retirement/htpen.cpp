/*
 * Builds the panels of the Halmoor pension, where the annuity type, the way of paying and the
 * deferment depend on one another. An immediate type forces single pay and covers the deferment.
 * Under limited or regular pay, the paying term sets the range of the deferment through
 * Min_Def_Period and Max_Def_Period, which the deferment slider then uses. Panel names come from
 * __func__, so they change with the function names.
 */
#include "retirement/htpen.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Action startsAtOnce(bool immediate) {
    return [immediate](HostScreen& host) {
        host.show(defermentCover, immediate);
        host.show("PPT_Dummy_MC", immediate);
        host.show("PremPayOption_MC", !immediate);
        // An immediate type hides the pay option panel, so single pay has to be filled in here,
        // both on the screen and in the record. PlanOption matters most: deriveDeferment looks the
        // pay option up by it. A deferred type leaves the earlier choice alone.
        if (immediate) {
            host.write("PremPayOpt_txt", singlePay);
            MyGlobals.PlanOption = MyGlobals.HTPen_PPT = singlePay;
        }
        host.call(Operation::HTPen_SinglePay_Select);
    };
}

// The deferred types, after any others.
Choice annuityTypes(std::string name, std::vector<Option> options) {
    options.push_back(optionNamed("HTPen_DeferredGA1", deferredAnnuityGA1, startsAtOnce(false)));
    options.push_back(optionNamed("HTPen_DeferredGA2", deferredAnnuityGA2, startsAtOnce(false)));
    return {.name = std::move(name),
            .text = "HTPen_TypePlan_txt",
            .value = MyGlobals.HTPen_TypePlan,
            .options = std::move(options)};
}

// Works out the deferment from a paying term. Under limited pay, a term of 10 gives a range of 11
// to 15 and a deferment of 11; under regular pay both ends are 10, which leaves no choice.
void deriveDeferment(HostScreen& host, Drag term) {
    const htpen::PayOption* option = htpen::payOptionOf(MyGlobals.PlanOption.text());
    // Before any choice, or with single pay, no paying term bounds the deferment, so the fields
    // keep what they hold.
    if (!option || option->once) return;
    MyGlobals.Min_Def_Period = term.value + option->shortestWait;
    MyGlobals.Max_Def_Period = term.value + option->longestWait;
    // Each new term puts the deferment back to the shortest, so it cannot stay outside the range
    // just set.
    MyGlobals.Deferment = MyGlobals.Min_Def_Period;
    host.write("HTPen_Deferment_txt", MyGlobals.Deferment);
}

}  // namespace

Choice PopUpHTPenCoverage_MC_1116() {
    return coverageChoice(__func__, "HTPen_Coverage_txt", MyGlobals.HTPen_Coverage);
}

Choice PopUpHTPenTypePlan_MC_1120() {
    return annuityTypes(__func__, {optionNamed("HTPen_ILA", immediateAnnuity, startsAtOnce(true)),
                                   optionNamed("HTPen_Return", returningAnnuity, startsAtOnce(true))});
}

// With no other options passed in, only the two deferred types are offered.
Choice PopUpHTPenTypePlan34_MC_1121() { return annuityTypes(__func__, {}); }

Choice PopUpPremPayOpt_HTPen_MC_1119() {
    return payOptionChoice(__func__,
                           {Operation::HTPen_SinglePay_Select, Operation::HTPen_LimitedPay_Select,
                            Operation::HTPen_RegularPay_Select},
                           MyGlobals.HTPen_PPT);
}

Choice PopUpHTPen_Annuity_MC_1122() { return frequencyChoice(__func__, " in arrears"); }

// Passing deriveDeferment ties the two sliders together: a new paying term also moves the
// deferment's limits.
Slider HTPenSliderPPT_MC_1118() { return payingTermSlider(__func__, deriveDeferment); }

// On this plan AgeMax is the lowest age.
Slider SliderHTPen_Age_mc_1114() {
    // The upper end is a function so that it is worked out from AgeMax when asked for, not fixed
    // when the panel is built. An AgeMax of 40 gives ages 40 to 80.
    return entryAgeSlider(
        __func__, MyGlobals.AgeMax, [] { return MyGlobals.AgeMax + htpen::ageSpan; }, "HTPen_Age_txt");
}

// The second life has fixed limits of its own, 45 to 85, whatever AgeMax holds.
Slider SliderHTPen_2ndAge_mc_1115() {
    return secondAgeSlider(__func__, htpen::youngestSecond, htpen::oldestSecond, "HTPen_2Age_txt");
}

Slider SliderHTPen_Deferment_mc_1117() {
    return defermentSlider(__func__, between(MyGlobals.Min_Def_Period, MyGlobals.Max_Def_Period),
                           "HTPen_Deferment_txt");
}

Info HTPen_DB_PopUp_mc_1123() { return {__func__, "Close_MC"}; }

// The pages are the ones that the Glenmoor disclaimer names; only the close button is this plan's
// own.
Info HTPen_DisclaimerPop_MC_1124() {
    return {__func__, "HTPen_DiscClose_MC", numberedPages("GLM_Disc", "Disc", 2)};
}

Info HTPen_KeyFeaturesPop_MC_1113() { return {__func__, "HTPen_KeyClose_MC"}; }

}  // namespace kavozel
