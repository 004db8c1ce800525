/*
 * Builds the widget descriptions for the eXW term plan: ways to pay, policy term, sum assured,
 * rider and information pop-ups. It uses the same shared helpers as the DLV plan, but with its own
 * globals, operations and limits. Each function hands on its name through __func__, so renaming
 * one changes the widget's name.
 */
#include "protection/exw.hpp"

#include "protection/exw_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "protection/term_rider_pick.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

Choice PopUpeXW_PPT_mc_390() {
    // One limit serves all four options, whichever way the premiums are paid.
    const Quantity longest = yearsTo(exw::coverEndAge, exw::longestTerm);
    // Ten-year pay takes its shortest policy term from exw_rules.hpp, so a change to
    // tenYearPay.policyTerm does not reach this plan.
    return boundingSet(__func__, "eXW", MyGlobals.eXW_PPT)
        .offering({
            {"eXWPPT_5Pay_MC", "Pay5Click", fiveYearPay.text, fiveYearPay.term, fiveYearPay.policyTerm,
             longest},
            {"eXWPPT_10Pay_MC", "Pay10Click", tenYearPay.text, tenYearPay.term, exw::shortestTermPaying10,
             longest},
            {"eXWPPT_Reg_MC", "RegPayClick", "Regular Pay", 10, 10, longest},
            resettingRider({"eXWPPT_Single_MC", "SingPayClick", "Single Pay", 1, 10, longest}),
        });
}

Slider eXWSliderPolicyTerm_MC_389() {
    return riderTermSlider(__func__, "SlidereXWPolicyTerm_mc", MyGlobals.eXW_PolicyTermThumbX,
                           MyGlobals.eXW_Rider_PremMax_Calculated);
}

Stepper Stepper_eXWSumAssured_MC_393() {
    return afterAddAndBeforeSubtract(Operation::eXWdeSelectADDL, sumAssuredStepper(__func__));
}

Choice eXW_PopUpRider_mc_392() {
    // All three are Operation values, so the compiler would not notice two of them swapped.
    return termRiderPick(__func__,
                         {Operation::Cal_eXW_RSA, Operation::eXWselectADDL, Operation::eXWChk_ADDL_Age});
}

Stepper Stepper_eXWRiderSumAssured_MC_391() {
    return addlSumStepper(__func__, "Rider_SumAssured_txt", MyGlobals.eXW_Rider_SAMax);
}

Info eXW_KeyFeaturesPop_MC_387() { return {__func__, "eXW_KeyClose_MC"}; }

Info eXW_DisclaimerPop_MC_394() {
    return {__func__, "eXW_DiscClose_MC", numberedPages("Tovra_Disc", "Disc", 3)};
}

Info eXW_FaqPop_MC_388() { return {__func__, "eXW_FaqClose_MC", numberedPages("Tovra_Faq", "Faq", 3)}; }

}  // namespace kavozel
