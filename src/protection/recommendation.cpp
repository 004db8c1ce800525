/*
 * Builds the three panels for the recommended term cover. A picked paying term stores its years, a
 * policy term and the matching PlanOption, then resets the policy-term slider by name. That name
 * is repeated in the slider's builder, so the two must stay equal.
 */
#include "protection/recommendation.hpp"

#include "protection/recommendation_rules.hpp"
#include "protection/term_option_set.hpp"
#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {

Choice PopUpRecoPPT_mc_584() {
    const TermOptionSet set{.name = __func__,
                            .storedText = MyGlobals.Reco_PPT,
                            .term = MyGlobals.PPT2,
                            .policyTerm = MyGlobals.PolicyTerm,
                            .policyTermText = "PolicyTerm_txt",
                            .slider = "SliderRecoPolicyTerm_mc",
                            .clearsMessage = true,
                            .planOption = MyGlobals.PlanOption};
    // The empty braces stand in the place of longest, so no pick here touches PT_Max. A single
    // premium stores 1 in PPT2 and 10 in both PolicyTerm and PT_Min.
    return set.offering({
        {"KVTPPT_5Pay_MC",
         "Pay5Click",
         fiveYearPay.text,
         fiveYearPay.term,
         fiveYearPay.policyTerm,
         {},
         limitedPay},
        {"KVTPPT_10Pay_MC",
         "Pay10Click",
         tenYearPay.text,
         tenYearPay.term,
         tenYearPay.policyTerm,
         {},
         limitedPay},
        {"KVTPPT_12Pay_MC",
         "Pay12Click",
         twelveYearPay.text,
         twelveYearPay.term,
         twelveYearPay.policyTerm,
         {},
         limitedPay},
        {"KVTPPT_Reg_MC", "RegPayClick", regularPay, 10, 10, {}, regularPay},
        {"KVTPPT_Single_MC", "SingPayClick", singlePay, 1, 10, {}, singlePay},
    });
}

Slider RecoSliderPolicyTerm_MC_591() {
    Slider slider = policyTermSlider(__func__, "SliderRecoPolicyTerm_mc");
    // Takes its bounds from two fields of its own, distinct from the PT_Min that a picked paying
    // term stores.
    slider.range = between(MyGlobals.PT_Min_Reco, MyGlobals.PT_Max_Reco);
    return slider;
}

Stepper Stepper_RecoSumAssured_MC_585() {
    return afterEachStep(
        Operation::cal_Reco_Prem,
        {.name = __func__, .text = "SumAssured_txt", .step = 100000, .floor = recommendation::smallestSum});
}

}  // namespace kavozel
