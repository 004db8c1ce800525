#include "combinations/fnw.hpp"

#include "combinations/common_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {

Choice FNW_PopUpRider_mc_956() {
    const RiderPickPopup pick{
        .name = __func__, .messageField = "ErrorMsg_Text", .footnoteField = "RiderFullF_txt"};
    const Action clearMessage = clears({pick.messageField});
    return pick.offering({pick.wopp(clearMessage), pick.none(clearMessage)});
}

Slider SliderRQS_Age_mc_954() {
    return {.name = __func__,
            .range = between(fnw::youngest, fnw::oldest),
            .text = "Age_txt",
            .value = MyGlobals.CurrentAge,
            .thumbX = MyGlobals.FNW_AgeThumbX};
}

Slider SliderFNWProposerAge_mc_957() {
    return proposerAgeSlider(__func__, between(fnw::youngestProposer, fnw::oldestProposer));
}

Stepper SliderRQS_AnnualBudget_mc_955() { return budgetStepper(__func__, fnw::leastBudget); }

Info RQS_KeyFeaturesPop_MC_952() { return {__func__, "RQS_KeyClose_MC"}; }

Info Combo_SavingsDiscPop_MC_960() { return savingsDisclaimer(__func__); }

}  // namespace kavozel
