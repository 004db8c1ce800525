/*
 * Builds the option popups, the endowment's term controls, the steppers and the panels of a plan
 * with four payouts. The option popups offer different sets of these payouts, yet all of them go
 * through planOptions and so share one text field and one record field, STMK_Option. The
 * endowment's paying-term slider also moves the policy term.
 */
#include "savings/stmk.hpp"

#include "record/my_globals.hpp"
#include "savings/term_pair.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/rider_pick.hpp"
#include "widgets/term_rider_rules.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// Each call builds a fresh Option, so one popup can change its own, as the set with regular income
// does, without touching the others.
Option endowment() { return optionNamed("STMK_Option_Endo", stmkEndowment); }
Option regularIncome() { return optionNamed("STMK_Option_RegInc", stmkRegularIncome); }
Option singleLife() { return optionNamed("STMK_Option_WLI_Single", stmkSingleLifeIncome); }
Option jointLife() { return optionNamed("STMK_Option_WLI", stmkJointLifeIncome); }

// The button keeps its place but is inert, and its text gives the reason.
Option unavailable(const std::string& stem, const std::string& text) {
    Option option = optionNamed(stem, text + " (not for a child)");
    option.inert = true;
    return option;
}

Choice planOptions(std::string name, std::vector<Option> options) {
    return {.name = std::move(name),
            .marks = true,
            .text = "STMK_Option_txt",
            .value = MyGlobals.STMK_Option,
            .options = std::move(options)};
}

}  // namespace

// One button, STMK_Option_WLI, stands here for both life incomes; in the other sets the same name
// belongs to joint life alone.
Choice PopUpSTMK_Option_MC_1151() {
    return planOptions(__func__, {endowment(), unavailable("STMK_Option_RI", stmkRegularIncome),
                                  unavailable("STMK_Option_WLI", "Whole Life Income")});
}

Choice PopUpSTMK_OptionWithRI_MC_1162() {
    Choice choice = planOptions(__func__, {endowment(), regularIncome(), singleLife(), jointLife()});
    for (Option& option : choice.options) option.action = clears({"ErrorMsg_Text"});
    return choice;
}

Choice PopUpSTMK_Option2A_MC_1163() {
    return planOptions(__func__, {endowment(), singleLife(), jointLife()});
}

Choice PopUpSTMK_Option2b_MC_1164() { return planOptions(__func__, {endowment(), jointLife()}); }

Choice PopUpPremPayOpt_STMK_Endo_MC_1171() {
    return payOptionChoice(__func__,
                           {Operation::Endo_SinglePay_Select, Operation::Endo_LimitedPay_Select,
                            Operation::Endo_RegularPay_Select},
                           MyGlobals.STMK_PlanOption);
}

Slider SliderPPT_STMK_Endo_MC_1172() {
    Slider slider = payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        // A paying term of 7 makes the shortest policy term 7 + 5 = 12. PT is copied afterwards,
        // so that it takes what this call leaves in PolicyTerm.
        setShortestPolicyTerm(host, drag.value + stmk::endowmentYearsAfterPremiums);
        MyGlobals.PT = MyGlobals.PolicyTerm;
    });
    // Binds the slider to MyGlobals.PPT in place of whatever payingTermSlider set.
    slider.value = MyGlobals.PPT;
    return slider;
}

Slider STMK_SliderProposerAge_mc_1159() {
    return proposerAgeSlider(__func__, spanning(18, MyGlobals.ProposerMaxAge), "STMK_ProposerAge_txt");
}

Stepper STMK_Goal_Stepper_2_MC_1165() {
    return {.name = __func__,
            .holds = true,
            .text = "STMK_Annualiser_Premium_txt",
            .step = 1000,
            .floor = stmk::leastPremium};
}

Stepper STMK_Stepper_MthInc_MC_1150() {
    return {.name = __func__,
            .holds = true,
            .text = "STMK_Income_Today_txt",
            .step = 1000,
            .floor = stmk::leastIncome};
}

Stepper STMK_TermRiderSumAssured2_MC_1156() {
    return {.name = __func__,
            .text = "RiderSumAssured_txt",
            .step = term_rider::sumStep,
            .floor = term_rider::leastSum,
            .ceiling = MyGlobals.TermRider_SAMax};
}

Info STMK_DisclaimerPop_MC_1160() {
    return {__func__, "STMK_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 3)};
}

// Uses the same page names and close button as the panel above, but has two pages instead of
// three.
Info STMK_DisclaimerPop_POS_MC_1175() {
    return {__func__, "STMK_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 2)};
}

Info STMK_TermsPop_MC_1161() { return {__func__, "STMK_TermsClose_MC"}; }

}  // namespace kavozel
