/*
 * Describes the panels for plan option, pay option, loan, income and sums of one term plan, plus
 * its popups. Many of the public functions just pass their own name and a page or option count to
 * the helpers in the unnamed namespace. The state is in MyGlobals, where PlanOption steers how the
 * policy term follows the paying term and KVT_POP_NonPOS steers the steps of the sum assured.
 * Callbacks read both when they run, so a panel built earlier still follows a later change.
 */
#include "protection/kvt.hpp"

#include "protection/kvt_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// Offers the first count rows of kvt::planOptions. Buttons count from 1 and the table from 0, so
// number 2 takes row 1, "Life Plus Option"; a count above the table's 4 rows would read past its
// end.
Choice planOptions(std::string name, int count) {
    Choice choice{
        .name = std::move(name), .marks = true, .text = "KVT_Option_txt", .value = MyGlobals.KVT_PlanOption};
    for (int number = 1; number <= count; ++number) {
        const std::string digits = twoDigits(number);
        choice.options.push_back({.button = "Option_" + digits + "_MC",
                                  .handler = "Opt" + digits + "Click",
                                  .shown = std::string(kvt::planOptions[number - 1].stored)});
    }
    return choice;
}

// Below 10 years the shortest policy term is held at 10 whatever the pay option. From 10 on, 12
// paying years give 12 under regular pay and 13 under limited pay; with another pay option the
// bound is left alone.
void followPayingTerm(HostScreen& host, Drag drag) {
    if (drag.value < kvt::shortestTerm) setShortestPolicyTerm(host, kvt::shortestTerm);
    // The negated test also stops a value that fails both comparisons, as NaN does.
    if (!(drag.value >= kvt::shortestTerm)) return;
    if (MyGlobals.PlanOption == regularPay) setShortestPolicyTerm(host, drag.value);
    if (MyGlobals.PlanOption == limitedPay) setShortestPolicyTerm(host, drag.value + 1);
}

bool outsidePos() { return MyGlobals.KVT_POP_NonPOS == kvt::awayFromPointOfSale; }

// The caller passes its own __func__, since taken in here it would name this helper and not the
// panel.
Info keyFeatures(std::string name) { return {std::move(name), "KVT_KeyClose_MC"}; }

Info disclaimer(std::string name, int pages) {
    return {std::move(name), "KVT_DiscClose_MC", numberedPages("KVT_Disc", "Disc", pages)};
}

}  // namespace

Choice PopUpKVT_PlanOption_MC_406() { return planOptions(__func__, 2); }
Choice PopUpKVT_PlanOption2_MC_405() { return planOptions(__func__, 3); }
Choice PopUpKVT_PlanOption_VX_MC_404() { return planOptions(__func__, 4); }

Choice PopUpPremPayOpt_KVT_MC_412() {
    return payOptionChoice(
        __func__,
        {Operation::KVT_SinglePay_Select, Operation::KVT_LimitedPay_Select, Operation::KVT_RegularPay_Select},
        MyGlobals.KVT_PPT);
}

Choice PopUpPremPayOpt_KVT_VX_MC_424() {
    return payOptionChoice(__func__,
                           {Operation::KVT_VX_SinglePay_Select, Operation::KVT_VX_LimitedPay_Select,
                            Operation::KVT_VX_RegularPay_Select},
                           MyGlobals.KVT_PPT);
}

Choice PopUpKVT_LoanType_MC_426() {
    // Both loan names come from kvt::loanTypes, the table that loanType() searches, so they match
    // its rows; "Select..." matches none.
    return {.name = __func__,
            .text = "LoanType_txt",
            .value = MyGlobals.KVT_LoanType,
            .options = {{"Select_MC", "SelectClick", "Select..."},
                        {"Home_MC", "HomeClick", std::string(kvt::homeLoan.stored)},
                        {"Auto_MC", "AutoClick", std::string(kvt::autoLoan.stored)}}};
}

Slider KVTSliderPPT_MC_413() { return payingTermSlider(__func__, followPayingTerm); }

Stepper Stepper_KVTSumAssured_MC_411() {
    return {.name = __func__,
            .text = "SumAssured_txt",
            .step = [] { return outsidePos() ? 100000 : 50000; },
            .floor = smallestTermCover,
            .afterAdd =
                [](HostScreen& host) {
                    // Adding runs the check only away from the point of sale, while the subtract
                    // hook below has no such condition.
                    if (outsidePos()) host.call(Operation::KVT_SA_Chk);
                },
            .afterSubtract = calls(Operation::KVT_SA_Chk)};
}

Choice PopUpIncomeAge_KVT_MC_420() {
    return {.name = __func__,
            .text = "IncomeAge_mc.IncomeAge_txt",
            .value = MyGlobals.IncomeStartAge,
            .options = {{"Year55_MC", "Year55Click", kvt::incomeStartAges[0]},
                        {"Year60_MC", "Year60Click", kvt::incomeStartAges[1]},
                        {"Year65_MC", "Year65Click", kvt::incomeStartAges[2]}}};
}

Slider KVTSliderIncomeRate_MC_421() {
    // Positions run from 1 to 15 and stand for hundredths: position 7 is shown as 0.07 and kept in
    // IncomeRate as 7 / 100.
    return {.name = __func__,
            .range = between(kvt::leastIncomeRise, kvt::mostIncomeRise),
            .text = "IncomeRate_mc.IncomeRate_txt",
            .format = [](double hundredths) { return withDecimals(hundredths / 100, 2); },
            .onMove = [](HostScreen&, Drag drag) { MyGlobals.IncomeRate = drag.value / 100; }};
}

Stepper Stepper_KVTAnnIncome_MC_414() {
    return {.name = __func__,
            .text = "KVT_AnnIncome_txt",
            .step = 100000,
            .floor = 100000,
            .mirror = MyGlobals.KVT_AnnIncome};
}

Dialog KVT_LifeCover_Split_mc_267() {
    // One text serves both the base policy and the rider, so the two rows show the same terms,
    // such as "PPT 10 / PT 25" for 10 in PPT2 and 25 in PT.
    const auto terms = [](const HostScreen&) {
        return "PPT " + plainText(MyGlobals.PPT2) + " / PT " + plainText(MyGlobals.PT);
    };
    return valuePopup(__func__, "Life cover", "CloseBtn_MC",
                      {{"Base sum assured", "SumAssured_txt", amountOf(MyGlobals.KVT_SumAssured)},
                       {"Base premium", "BasePol_Prem_txt", amountOf(MyGlobals.Premium)},
                       {"Base premium-paying term and policy term", "PPTPT_txt", terms},
                       {"Term rider's sum assured", "Total_RSA_txt", amountOf(MyGlobals.TTI_RSA)},
                       {"Term rider's premium", "Total_RP_txt", amountOf(MyGlobals.TTI_RP)},
                       {"Rider's premium-paying and policy terms", "RiderPPTPT_txt", terms}});
}

Dialog Diff_Premium_mc_439() {
    return valuePopup(__func__, "Premium comparison", "Close_MC",
                      {{"First-year premium", "Premium_FY_txt"},
                       {"Second-year premium", "Premium_SY_txt"},
                       {"Total income", "Total_Income_txt"}});
}

Info KVT_KeyFeaturesPop_MC_398() { return keyFeatures(__func__); }
Info KVT_DisclaimerPop_MC_442() { return disclaimer(__func__, 4); }
Info KVTZestaraProt_KeyFeaturesPop_MC_401() { return keyFeatures(__func__); }
Info KVTZestaraProt_DisclaimerPop_MC_444() { return disclaimer(__func__, 3); }
Info KVTPOS_KeyFeaturesPop_MC_399() { return keyFeatures(__func__); }
Info KVTPOS_DisclaimerPop_MC_445() { return disclaimer(__func__, 2); }

}  // namespace kavozel
