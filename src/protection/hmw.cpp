/*
 * Builds the panels of a term plan, from the entry age to the disclaimer pages. The public panel
 * functions return descriptions, and the actions in them run later against the host, reading and
 * writing MyGlobals. Picking a paying term stores PPT2, moves the shortest policy term and, under
 * limited pay, refreshes PT_Max, so PlanOption has to be set before that.
 */
#include "protection/hmw.hpp"

#include <algorithm>

#include "protection/hmw_rules.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

Option payFor(int years) {
    const auto setTerms = [years](HostScreen& host) {
        const bool limited = MyGlobals.PlanOption == limitedPay;
        MyGlobals.PPT2 = years;
        // Under limited pay the cover has to outlast the premiums by a year: paying for 5 years
        // gives a shortest term of 6, otherwise 5.
        setShortestPolicyTerm(host, limited ? years + 1 : years);
        if (limited) {
            MyGlobals.PT_Max = longestHmwTerm();
            host.resetThumb("SliderHMWPolicyTerm_mc");
        }
        host.show("HMWPolicyTerm_mc", limited);
        host.write("errorMsg_txt", "");
    };
    const std::string digits = plainText(years);
    return {.button = "KVTPPT_" + digits + "Pay_MC",
            .handler = "Pay" + digits + "Click",
            .shown = digits,
            .stored = digits + " Pay",
            .label = digits + " years",
            .action = setTerms};
}

}  // namespace

double longestHmwTerm() {
    const std::string channel = MyGlobals.ChannelName.text();
    const bool capped = std::ranges::find(hmw::cappedChannels, channel) != hmw::cappedChannels.end();
    // At age 45 there are 70 - 45 = 25 years left, which a capped channel cuts to 20; at age 55
    // the 15 years left are below either cap.
    return smaller(hmw::coverEndAge - MyGlobals.CurrentAge,
                   capped ? hmw::longestCappedTerm : hmw::longestTerm);
}

Slider SliderInsuredAgeHMW_mc_595() { return entryAgeSlider(__func__, hmw::youngest, MyGlobals.AgeMax); }

Choice PopUpPremPayOpt_HMW_MC_597() {
    return payOptionChoice(__func__, {Operation::HMW_SinglePay_Select, Operation::HMW_LimitedPay_Select,
                                      Operation::HMW_RegularPay_Select});
}

Choice PopUpHMW_PPT_mc_596() {
    std::vector<Option> options;
    for (const int years : hmw::limitedPayTerms) options.push_back(payFor(years));
    return {.name = __func__,
            .marks = true,
            .text = "PPT_txt",
            .value = MyGlobals.HMW_PPT,
            .options = std::move(options)};
}

Slider HMWSlider_RP_PPT_MC_598() {
    // Dragging makes the policy term equal to the paying term, on screen and in the record.
    return payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        host.write("PolicyTerm_txt", drag.value);
        MyGlobals.PolicyTerm = drag.value;
    });
}

Info HMW_KeyFeaturesPop_MC_594() { return {__func__, "HMW_KeyClose_MC"}; }

Info HMWDisclaimerPop_MC_599() {
    return {__func__, "DiscClose_MC", numberedPages("Disc", "Disc", 2), "HMW_DisclaimerPop_MC"};
}

}  // namespace kavozel
