#include "savings/htp.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

Action selectsPlan(int longestTerm, Operation operation) {
    return [=](HostScreen& host) {
        MyGlobals.PTMax = longestTerm;
        host.call(operation);
    };
}

Choice payOptions(std::string name) {
    Choice choice = payOptionChoice(
        std::move(name),
        {Operation::SinglePay_Select, Operation::LimitedPay_Select, Operation::RegularPay_Select});
    choice.marks = true;
    choice.text = "HTP_PremPayOpt_txt";
    choice.value = MyGlobals.HTP_PremPayOpt;
    return choice;
}

Action headsDetails(const char* heading, bool coversSecondLife) {
    return [=](HostScreen& host) {
        host.write("SL_JL_text", heading);
        host.show("SecondLifeDummy_MC", coversSecondLife);
    };
}

void setPolicyTerm(HostScreen& host, double years) {
    MyGlobals.PT = years;
    host.write("PT_txt", years);
}

void setIncomeTerm(HostScreen& host, double years) {
    MyGlobals.IncomeTerm = years;
    host.write("IncomeTerm_txt", years);
}

void restartIncomeTerm(HostScreen& host, Drag) {
    host.call(Operation::PT_IT_Cal);
    setIncomeTerm(host, htp::shortestIncome);
}

void commute(HostScreen& host, Drag) { host.call(Operation::HTP_Commutation); }

}  // namespace

Choice PopUpPlanOpt_HTP_MC_1206() {
    return {.name = __func__,
            .marks = true,
            .text = "HTP_PlanOption_txt",
            .value = MyGlobals.HTP_PlanOpt,
            .options = {{.button = "RegularIncome_MC",
                         .handler = "RegularIncomeClick",
                         .shown = std::string(htp::incomeAlone.text),
                         .action = selectsPlan(htp::incomeAlone.longestPolicyTerm, Operation::RegInc_Select)},
                        {.button = "RegularIncome_CI_MC",
                         .handler = "RegularIncome_CIClick",
                         .shown = std::string(htp::withIllnessCover.text),
                         .action = selectsPlan(htp::withIllnessCover.longestPolicyTerm,
                                               Operation::RegInc_CI_Select)}}};
}

Choice PopUpPremPayOpt_HTP_MC_1211() { return payOptions(__func__); }

Choice PopUpPremPayOpt_NoSP_HTP_MC_1212() {
    Choice choice = payOptions(__func__);
    std::erase_if(choice.options, [](const Option& option) { return option.button == "Single_MC"; });
    return choice;
}

Choice PopUpIncomeMode_MC_1205() {
    return {.name = __func__,
            .marks = true,
            .text = "IncomeMode_txt",
            .value = MyGlobals.IncomeMode,
            .options = {{"Annual_MC", "AnnualClick", "Annually"}, {"Month_MC", "MonthClick", "Monthly"}}};
}

Choice PopUp_SL_JL_MC_1202() {
    return {.name = __func__,
            .marks = true,
            .text = "CoverFor_txt",
            .value = MyGlobals.HTP_SL_JL,
            .options = {{.button = "SL_MC",
                         .handler = "SLClick",
                         .shown = "Single Life",
                         .action = headsDetails("Insured Details", true)},
                        {.button = "JL_MC",
                         .handler = "JLClick",
                         .shown = "Joint Life",
                         .action = headsDetails("First Insured Details", false)}}};
}

Slider SliderHTP1_Age_mc_1200() { return entryAgeSlider(__func__, htp::youngest, htp::oldest, "Age_txt"); }

Slider SliderHTP2_Age_mc_1201() {
    return {.name = __func__,
            .range = between(htp::youngestSecondLife, htp::oldestSecondLife),
            .text = "Age2_txt",
            .value = MyGlobals.SecondAge,
            .thumbX = MyGlobals.SecondAgeThumbX};
}

Slider SliderHTP_PPT1_mc_1207() {
    return {.name = __func__,
            .range = between(htp::fixedTerms[0].paying, htp::fixedTerms[1].paying),
            .mapping = Mapping::fiveStep,
            .text = "PPT_txt",
            .value = MyGlobals.PPT,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = [](HostScreen& host, Drag drag) {
                setPolicyTerm(host, drag.value);
                const auto& [shorter, longer] = htp::fixedTerms;
                setIncomeTerm(host, drag.value == shorter.paying ? shorter.income : longer.income);
            }};
}

Slider SliderHTP_PPT2_mc_1210() {
    return {.name = __func__,
            .range = between(htp::shortestPayingTerm, htp::longestPayingTerm),
            .text = "PPT_txt",
            .value = MyGlobals.PPT,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = [](HostScreen& host, Drag drag) {
                if (MyGlobals.HTP_PremPayOpt == limitedPay) {
                    MyGlobals.PTMin = drag.value + htp::fewestYearsAfterPremiums;
                    MyGlobals.PTMax = drag.value + htp::mostYearsAfterPremiums;
                    setPolicyTerm(host, MyGlobals.PTMin);
                } else if (MyGlobals.HTP_PremPayOpt == regularPay) {
                    setPolicyTerm(host, drag.value);
                }
                restartIncomeTerm(host, drag);
            }};
}

Slider SliderHTP_PT_mc_1208() {
    return {.name = __func__,
            .range = between(MyGlobals.PTMin, MyGlobals.PTMax),
            .text = "PT_txt",
            .value = MyGlobals.PT,
            .onMove = restartIncomeTerm};
}

Slider SliderHTP_IncomeTerm_mc_1209() {
    return {.name = __func__,
            .range = between(htp::shortestIncome, MyGlobals.IncomeTermMax),
            .mapping = Mapping::fiveStep,
            .text = "IncomeTerm_txt",
            .value = MyGlobals.IncomeTerm,
            .thumbX = MyGlobals.IncomeTermThumbX};
}

Slider SliderHTP_Commut2_Mth_mc_1221() {
    return {.name = __func__,
            .track = 720,
            .range = spanning(1, MyGlobals.CommutMthMax),
            .text = "HTP_CommutationMth_txt",
            .value = MyGlobals.CommutationMth,
            .thumbX = MyGlobals.CommutationMthThumbX,
            .onMove = commute};
}

Slider SliderHTP_Commut_Year_mc_1220() {
    return {.name = __func__,
            .range = downFrom(MyGlobals.CommutAgeMax, MyGlobals.CommutAgeMin),
            .text = "HTP_CommutationAge_txt",
            .value = MyGlobals.CommutationAge,
            .thumbX = MyGlobals.CommutationAgeThumbX,
            .onMove = commute};
}

Stepper SliderHTP_AP_mc_1204() {
    return {.name = __func__,
            .holds = true,
            .text = "Premium_txt",
            .step = 1000,
            .floor = htp::leastPremium,
            .mirror = MyGlobals.Annualiser_Premium};
}

Info HTP_KeyFeaturesPop_MC_1199() { return {__func__, "OSK_KeyClose_MC"}; }

Info HTP_TermsPop_MC_1217() { return {__func__, "OSK_TermsClose_MC"}; }

Info HTP_DisclaimerPop_MC_1216() {
    return {__func__, "STMK_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 3)};
}

}  // namespace kavozel
