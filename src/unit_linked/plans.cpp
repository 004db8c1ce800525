/*
 * Builds the panels of two pairs of plans. The plans of a pair share panels and record fields: the
 * term pickers are tied to CV_PPT or CL_PPT, and a pick also goes to MyGlobals.PPT2 as a number.
 * Fixed limits come from plan_rules.hpp, while the highest entry age and the range of the cover
 * multiple are read from MyGlobals.
 */
#include "unit_linked/plans.hpp"

#include <span>

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Choice termPicker(std::string name, Value& field, std::span<const int> terms, const Action& then = {}) {
    Choice choice{.name = std::move(name), .text = "PPT_txt", .value = field};
    for (const int term : terms) {
        const std::string digits = plainText(term);
        // The follow-up is copied into each option, since the parameter refers to a temporary that
        // is gone once the picker has been built.
        const auto action = [term, then](HostScreen& host) {
            MyGlobals.PPT2 = term;
            if (then) then(host);
        };
        choice.options.push_back({.button = "PPT_" + digits + "_MC",
                                  .handler = "PPT_" + digits + "_Click",
                                  .shown = digits + " Pay",
                                  .action = action});
    }
    return choice;
}

}  // namespace

Choice PopUpPremPayOpt_CV_BT_MC_969() {
    return payOptionChoice(__func__, {Operation::CV_SinglePay_Select, Operation::CV_LimitedPay_Select,
                                      Operation::CV_RegularPay_Select});
}

Choice PopUp_CV_BT_PPT_SP_LP_mc_970() {
    return termPicker(__func__, MyGlobals.CV_PPT, ulip::corvexLimitedTerms);
}

Choice PopUp_CV_BT_PPT_RP_mc_971() {
    return termPicker(__func__, MyGlobals.CV_PPT, ulip::corvexRegularTerms, [](HostScreen& host) {
        // PPT2 is already set when this runs, so "15 Pay" makes the policy term 15 as well: with
        // regular pay, premiums last as long as the policy.
        MyGlobals.PolicyTerm = MyGlobals.PPT2;
        host.write("PolicyTerm_txt", MyGlobals.PolicyTerm);
    });
}

Slider CV_BT_SliderPolicyTerm_MC_972() { return policyTermSlider(__func__); }

Slider SliderInsuredAgeCV_mc_968() {
    return entryAgeSlider(__func__, ulip::youngestChild, MyGlobals.Max_Age);
}

// The text is rounded to one decimal: 7.46 becomes 74.6, then 75, then 7.5.
Slider DB_Multiple_MC_973() {
    return {.name = __func__,
            .range = between(MyGlobals.DBMultiple_Min, MyGlobals.DBMultiple_Max),
            .mapping = Mapping::halfStep,
            .text = "DBMultiple_txt",
            .format = [](double multiple) { return withDecimals(nearest(multiple * 10) / 10, 1); },
            .value = MyGlobals.DBMultiple};
}

Stepper Stepper_CV_Premium_MC_975() {
    return {.name = __func__, .text = "Premium_txt", .step = ulip::premiumStep, .floor = ulip::leastPremium};
}

Stepper Stepper_CV_SumAssured_MC_976() {
    return {.name = __func__,
            .text = "SumAssured_txt",
            .step = ulip::premiumStep,
            .floor = ulip::leastSumAssured};
}

Info CV_KeyFeaturesPop_MC_967() { return {__func__, "CV_KeyClose_MC"}; }
// Both plans of the pair use the same close button, hence the CV name here.
Info BT_KeyFeaturesPop_MC_982() { return {__func__, "CV_KeyClose_MC"}; }

Choice PopUpPremPayOpt_CL_BD_MC_979() {
    Choice choice =
        payOptionChoice(__func__, {Operation::CL_SinglePay_Select, Operation::CL_LimitedPay_Select});
    // Depends on payOptionChoice placing regular pay last; in another order this would drop a
    // different option.
    choice.options.pop_back();  // this pair has no regular pay
    return choice;
}

Choice PopUp_CL_PPT_SP_LP_mc_980() { return termPicker(__func__, MyGlobals.CL_PPT, ulip::corvalisTerms); }

// Tied to CL_PPT like its twin, but its list of terms lacks 12.
Choice PopUp_BD_PPT_SP_LP_mc_985() { return termPicker(__func__, MyGlobals.CL_PPT, ulip::brisoldeTerms); }

Info CL_KeyFeaturesPop_MC_978() { return {__func__, "CL_KeyClose_MC"}; }
Info BD_KeyFeaturesPop_MC_984() { return {__func__, "CL_KeyClose_MC"}; }

Info DisclaimerPop_CL_MC_981() {
    return {__func__, "DiscClose_MC", numberedPages("Disc", "Disc", 3), "DisclaimerPop_MC"};
}

}  // namespace kavozel
