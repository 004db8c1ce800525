#include "savings/halvane.hpp"

#include <span>

#include "record/my_globals.hpp"
#include "savings/halvane_rules.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/channels.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

constexpr const char* pairText = "HalcyonPolicyTerm_txt";
constexpr const char* messageField = "ErrorMsg_Text";

Option pairOption(const std::string& stem, TermPair pair) {
    return optionNamed(stem + "PT" + plainText(pair.policy), pair.shortText(), [pair](HostScreen& host) {
        MyGlobals.PolicyTerm = pair.policy;
        MyGlobals.PPT = pair.paying;
        if (pair.policy >= 20) warnOfTermRider(host, pair.policy);
    });
}

// A channel's set names its buttons after both terms, and marks none.
Choice channelSet(std::string name, std::span<const TermPair> pairs) {
    Choice choice{.name = std::move(name), .text = pairText, .before = clears({messageField})};
    for (const TermPair pair : pairs)
        choice.options.push_back(pairOption("PPT" + plainText(pair.paying), pair));
    return choice;
}

Choice optionSet(std::string name, std::span<const TermPair> pairs, Action before = {}) {
    Choice choice{.name = std::move(name), .marks = true, .text = pairText, .before = std::move(before)};
    for (const TermPair pair : pairs) choice.options.push_back(pairOption("", pair));
    return choice;
}

std::string agencyAgeRefusal() {
    const bool refused =
        MyGlobals.ChannelName == agency.stored && MyGlobals.CurrentAge > halvane::oldestForTwentyYearTerm;
    return refused ? "Policy Term 20 cannot be selected for<br>age " + MyGlobals.CurrentAge.text() + " years"
                   : "";
}

}  // namespace

Choice Halcyon_PopUpHorizon_Agency_mc_898() { return channelSet(__func__, halvane::agencyPairs); }

Choice Halcyon_PopUpHorizon_KDL_mc_900() { return channelSet(__func__, halvane::partnerBankPairs); }

Choice Halcyon_PopUpHorizon_mc_901() { return channelSet(__func__, halvane::otherChannelPairs); }

Choice Halcyon_PopUpHorizonOpt1_mc_881() { return optionSet(__func__, halvane::upTo60Pairs); }

Choice Halcyon_PopUpHorizonOpt2_mc_882() { return optionSet(__func__, halvane::childPairs); }

Choice Halcyon_PopUpHorizonOpt4_mc_883() {
    Choice choice = optionSet(__func__, halvane::agencyGoalPairs);
    choice.messageField = messageField;
    Option& longer = choice.options.back();
    longer.refusal = agencyAgeRefusal;
    longer.action = [store = longer.action](HostScreen& host) {
        host.write(messageField, "");
        store(host);
    };
    return choice;
}

Choice Halcyon_PopUpHorizonOpt5_mc_880() {
    return optionSet(__func__, halvane::upTo50Pairs, clears({messageField}));
}

Choice Halcyon_PopUpHorizonOptKDL_mc_878() {
    return optionSet(__func__, halvane::partnerBankGoalPairs, clears({messageField}));
}

Choice Halcyon_Goal_PopUpHorizonOpt2_mc_899() { return optionSet(__func__, halvane::laterGoalPairs); }

Slider SliderInsuredAgeHalcyonGur_mc_875() {
    return entryAgeSlider(__func__, MyGlobals.Min_Age, MyGlobals.Max_Age);
}

Stepper Halcyon_Goal_Stepper_2_MC_896() {
    return {.name = __func__,
            .holds = true,
            .text = "Annualiser_Premium_txt",
            .step = 100,
            .floor = halvane::leastPremium};
}

Stepper Halcyon_Stepper_MthInc_MC_877() {
    return {.name = __func__,
            .holds = true,
            .text = "HalcyonIncome_txt",
            .step = 1000,
            .floor = halvane::leastIncome};
}

Info Halcyon_DisclaimerPop_MC_892() {
    return {__func__, "Halcyon_DiscClose_MC", numberedPages("Halcyon_Disc", "Disc", 3)};
}

Info Halcyon_KeyFeaturesPop_MC_143() {
    return {.name = __func__, .close = "Halcyon_KeyClose_MC", .hides = "HT_KeyFeaturesPop_MC"};
}

Info Halcyon_TermsPop_MC_894() { return {__func__, "Halcyon_TermsClose_MC"}; }

}  // namespace kavozel
