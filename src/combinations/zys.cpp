#include "combinations/zys.hpp"

#include "combinations/zys_policy.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// "PT_P" and 3 give "PT_P3_txt".
std::string textField(const std::string& stem, int number) { return stem + plainText(number) + "_txt"; }

Choice payOption(std::string name, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    const auto announce = [&policy](Operation chosen) {
        return [&policy, chosen](HostScreen& host) {
            host.call(chosen);
            host.call(policy.termsChanged);
        };
    };
    return {.name = std::move(name),
            .text = textField("PremPayOpt", number),
            .value = policy.payOption,
            .options = {optionNamed("Limited", limitedPay, announce(policy.limitedChosen)),
                        optionNamed("Regular", regularPay, announce(policy.regularChosen))}};
}

void restartIncomeTerm(HostScreen& host, int number) {
    host.call(zysPolicy(number).termsChanged);
    zysPolicy(number).incomeTerm = zys::shortestIncome;
    host.write(textField("IncomeTerm_P", number), zys::shortestIncome);
}

Slider payingTerm(std::string name, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    // Only limited pay leaves the policy term a range to choose from.
    const auto derivePolicyTerm = [&policy, number](HostScreen& host, Drag drag) {
        if (const zys::PayOption* option = zys::payOptionOf(policy.payOption.text())) {
            if (option->mostExtraYears > 0) {
                policy.shortestTerm = drag.value + option->fewestExtraYears;
                policy.longestTerm = drag.value + option->mostExtraYears;
            }
            policy.policyTerm = drag.value + option->fewestExtraYears;
            host.write(textField("PT_P", number), policy.policyTerm);
        }
        restartIncomeTerm(host, number);
    };
    return {.name = std::move(name),
            .range = between(zys::shortestPayingTerm, zys::longestPayingTerm),
            .text = textField("PPT_P", number),
            .value = policy.payingTerm,
            .onMove = derivePolicyTerm};
}

Slider policyTerm(std::string name, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    return {.name = std::move(name),
            .range = between(policy.shortestTerm, policy.longestTerm),
            .text = textField("PT_P", number),
            .value = policy.policyTerm,
            .onMove = [number](HostScreen& host, Drag) { restartIncomeTerm(host, number); }};
}

Slider incomeTerm(std::string name, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    return {.name = std::move(name),
            .range = between(zys::shortestIncome, policy.longestIncome),
            .mapping = Mapping::fiveStep,
            .text = textField("IncomeTerm_P", number),
            .value = policy.incomeTerm};
}

Slider commutationAge(std::string name, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    return {.name = std::move(name),
            .range = downFrom(MyGlobals.CommutAgeMax, MyGlobals.CommutAgeMin),
            .text = "ZYS_CommutationAge_txt",
            .value = policy.commutationAge,
            .onMove = [&policy](HostScreen& host, Drag) { host.call(policy.commute); }};
}

Stepper riderSum(std::string name, const std::string& rider, int number) {
    return {.name = std::move(name),
            .text = textField(rider + "_SumAssured", number),
            .step = zys::riderSumStep,
            .floor = 0};
}

}  // namespace

Choice PopUpNoOfPolicies_ZYS_MC_1256() {
    Choice choice{.name = __func__, .text = "NoOfPolicies_txt", .value = MyGlobals.NoOfPolicies};
    for (int count = zys::fewestPolicies; count <= zys::mostPolicies; ++count) {
        const std::string digit = plainText(count);
        Option option =
            optionNamed("Policies" + digit, digit + " Policies", calls(Operation::Policies_Select));
        option.stored = count;
        choice.options.push_back(std::move(option));
    }
    return choice;
}

Slider SliderZYS_Commut_Mth_mc_1301() {
    return {.name = __func__,
            .range = between(1, 12),
            .text = "ZYS_CommutationMth_txt",
            .value = MyGlobals.CommutationMth,
            .thumbX = MyGlobals.CommutationMthThumbX,
            .onMove = [](HostScreen& host, Drag) { host.call(Operation::ZYS_Commutation); }};
}

Info ZYS_DisclaimerPop_MC_1298() {
    return {__func__, "ZYS_DiscClose_MC", numberedPages("STMK_Disc", "Disc", 3)};
}

Info ZYS_TermsPop_MC_1299() { return {__func__, "ZYS_TermsClose_MC"}; }

Choice ZYC_PayOpt1_MC_1251() { return payOption(__func__, 1); }
Choice ZYC_PayOpt2_MC_1252() { return payOption(__func__, 2); }
Choice ZYC_PayOpt3_MC_1253() { return payOption(__func__, 3); }
Choice ZYC_PayOpt4_MC_1254() { return payOption(__func__, 4); }
Choice ZYC_PayOpt5_MC_1255() { return payOption(__func__, 5); }

Slider SliderZYS_PPT_P1_mc_1258() { return payingTerm(__func__, 1); }
Slider SliderZYS_PPT_P2_mc_1259() { return payingTerm(__func__, 2); }
Slider SliderZYS_PPT_P3_mc_1260() { return payingTerm(__func__, 3); }
Slider SliderZYS_PPT_P4_mc_1261() { return payingTerm(__func__, 4); }
Slider SliderZYS_PPT_P5_mc_1262() { return payingTerm(__func__, 5); }

Slider SliderZYS_PT_P1_mc_1263() { return policyTerm(__func__, 1); }
Slider SliderZYS_PT_P2_mc_1264() { return policyTerm(__func__, 2); }
Slider SliderZYS_PT_P3_mc_1265() { return policyTerm(__func__, 3); }
Slider SliderZYS_PT_P4_mc_1266() { return policyTerm(__func__, 4); }
Slider SliderZYS_PT_P5_mc_1267() { return policyTerm(__func__, 5); }

Slider SliderZYS_IncomeTerm_P1_mc_1268() { return incomeTerm(__func__, 1); }
Slider SliderZYS_IncomeTerm_P2_mc_1269() { return incomeTerm(__func__, 2); }
Slider SliderZYS_IncomeTerm_P3_mc_1270() { return incomeTerm(__func__, 3); }
Slider SliderZYS_IncomeTerm_P4_mc_1271() { return incomeTerm(__func__, 4); }
Slider SliderZYS_IncomeTerm_P5_mc_1272() { return incomeTerm(__func__, 5); }

Slider SliderZYS_Commut_Year_P1_mc_1300() { return commutationAge(__func__, 1); }
Slider SliderZYS_Commut_Year_P2_mc_1302() { return commutationAge(__func__, 2); }
Slider SliderZYS_Commut_Year_P3_mc_1303() { return commutationAge(__func__, 3); }
Slider SliderZYS_Commut_Year_P4_mc_1304() { return commutationAge(__func__, 4); }
Slider SliderZYS_Commut_Year_P5_mc_1305() { return commutationAge(__func__, 5); }

Stepper Stepper_RiderSA_ADB1_MC_1273() { return riderSum(__func__, "ADB", 1); }
Stepper Stepper_RiderSA_ADB2_MC_1277() { return riderSum(__func__, "ADB", 2); }
Stepper Stepper_RiderSA_ADB3_MC_1278() { return riderSum(__func__, "ADB", 3); }
Stepper Stepper_RiderSA_ADB4_MC_1279() { return riderSum(__func__, "ADB", 4); }
Stepper Stepper_RiderSA_ADB5_MC_1280() { return riderSum(__func__, "ADB", 5); }

Stepper Stepper_RiderSA_ATPD1_MC_1274() { return riderSum(__func__, "ATPD", 1); }
Stepper Stepper_RiderSA_ATPD2_MC_1281() { return riderSum(__func__, "ATPD", 2); }
Stepper Stepper_RiderSA_ATPD3_MC_1282() { return riderSum(__func__, "ATPD", 3); }
Stepper Stepper_RiderSA_ATPD4_MC_1283() { return riderSum(__func__, "ATPD", 4); }
Stepper Stepper_RiderSA_ATPD5_MC_1284() { return riderSum(__func__, "ATPD", 5); }

Stepper Stepper_RiderSA_VXR1_MC_1275() { return riderSum(__func__, "VXR", 1); }
Stepper Stepper_RiderSA_VXR2_MC_1285() { return riderSum(__func__, "VXR", 2); }
Stepper Stepper_RiderSA_VXR3_MC_1286() { return riderSum(__func__, "VXR", 3); }
Stepper Stepper_RiderSA_VXR4_MC_1287() { return riderSum(__func__, "VXR", 4); }
Stepper Stepper_RiderSA_VXR5_MC_1288() { return riderSum(__func__, "VXR", 5); }

Stepper Stepper_RiderSA_KRB1_MC_1276() { return riderSum(__func__, "KRB", 1); }
Stepper Stepper_RiderSA_KRB2_MC_1289() { return riderSum(__func__, "KRB", 2); }
Stepper Stepper_RiderSA_KRB3_MC_1290() { return riderSum(__func__, "KRB", 3); }
Stepper Stepper_RiderSA_KRB4_MC_1291() { return riderSum(__func__, "KRB", 4); }
Stepper Stepper_RiderSA_KRB5_MC_1292() { return riderSum(__func__, "KRB", 5); }

}  // namespace kavozel
