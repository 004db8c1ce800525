/*
 * Builds the panels of the package plan, which meet in the record. A picked package fills the sums
 * of the separate covers. The payment option, kept in PlanOption, decides how a dragged paying
 * term bounds the policy term, while a limited term picked from the pop-up stores the policy term
 * that rapidProtectTerm derives from it. The handlers read PlanOption when they run, not when the
 * panel is built.
 */
#include "protection/rapid_protect.hpp"

#include "protection/rapid_protect_rules.hpp"
#include "protection/term_option_set.hpp"
#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace rapid_protect;

// For lakh25, the life, illness and hospital sums of 700000, 300000 and 500000 plus twice the
// accident sum of 500000 make up the package's 2500000; a new package has to add up the same way.
Choice packages(std::string name, std::string text, const std::vector<Package>& offered) {
    Choice choice{.name = std::move(name), .text = std::move(text), .value = MyGlobals.PackageSumAssured};
    for (const Package& package : offered) {
        // Copies the package, since the action runs after the list being looped over is gone.
        const auto split = [package](HostScreen&) {
            MyGlobals.KVT_SumAssured = package.life;
            MyGlobals.ADB_SumAssured = MyGlobals.ATPD_SumAssured = package.accident;
            MyGlobals.VX_SumAssured = package.illness;
            MyGlobals.KRB_SumAssured = package.hospital;
        };
        Option option = optionNamed(package.stem, package.shown, split);
        option.stored = package.sum;
        option.label = std::string("₹ ") + package.shown;
        choice.options.push_back(std::move(option));
    }
    return choice;
}

TermOption payFor(int years) {
    const std::string digits = plainText(years);
    return {"KVTPPT_" + digits + "Pay_MC", "Pay" + digits + "Click", digits, years, rapidProtectTerm(years)};
}

}  // namespace

// The cover outlasts the last premium by at least a year: paying 1 or 5 years gives 10, paying 10
// gives 11 and paying 12 gives 13.
int rapidProtectTerm(int payingTerm) { return std::max(shortestTerm, payingTerm + 1); }

Slider SliderInsuredAgeRapt_mc_449() { return entryAgeSlider(__func__, youngest, oldest); }

Choice PopUpPremPayOpt_Rapt_MC_453() {
    const auto writeUnit = [](HostScreen& host) {
        host.write("YearPPT_txt", MyGlobals.PlanOption == singlePay ? "Year" : "Years");
    };
    return payOptionChoice(__func__,
                           {Operation::Rapt_SinglePay_Select, Operation::Rapt_LimitedPay_Select,
                            Operation::Rapt_RegularPay_Select},
                           MyGlobals.KVT_PPT, writeUnit);
}

Choice PopUpRapt_LP_PPT_mc_455() {
    const TermOptionSet set{.name = __func__,
                            .marks = false,
                            .term = MyGlobals.PPT2,
                            .policyTerm = MyGlobals.PolicyTerm,
                            .policyTermText = "PolicyTerm_txt"};
    std::vector<TermOption> options;
    for (const int years : limitedPayingTerms) options.push_back(payFor(years));
    Choice choice = set.offering(options);
    // Changes the listed label only; the shown text stays the bare digits.
    for (Option& option : choice.options) option.label = option.labelText() + " years";
    return choice;
}

Slider RaptSliderPPT_MC_454() {
    // A drag to 12 passes on 12 under regular pay but 13 under limited pay, where the cover runs
    // past the last premium; under a single premium neither line applies.
    return payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        if (MyGlobals.PlanOption == regularPay) setShortestPolicyTerm(host, drag.value);
        if (MyGlobals.PlanOption == limitedPay) setShortestPolicyTerm(host, drag.value + 1);
    });
}

Choice PopUpPackgeSA_Rapt_MC_450() { return packages(__func__, "SumAssured_txt", {lakh25, lakh50, lakh70}); }

Choice PopUpPackgeSA_Rapt_KDL_MC_451() { return packages(__func__, "SumAssured_txt", {lakh50, lakh70}); }

// Differs from PopUpPackgeSA_Rapt_MC_450 just in its name and text element; picks on both store
// the same package and cover fields.
Choice PopUpPackgeSA_Rapt_Reco_MC_592() {
    return packages(__func__, "Rapid_SumAssured_txt", {lakh25, lakh50, lakh70});
}

Choice PopUpPackgeSA_Rapt_KDL_Reco_MC_593() {
    return packages(__func__, "Rapid_SumAssured_txt", {lakh50, lakh70});
}

Info Rapt_KeyFeaturesPop_MC_448() { return {__func__, "BHQ_KeyClose_MC"}; }

Info Rapt_DisclaimerPop_MC_457() {
    return {__func__, "KVT_DiscClose_MC", numberedPages("KVT_Disc", "Disc", 3), "DisclaimerPop_MC"};
}

}  // namespace kavozel
