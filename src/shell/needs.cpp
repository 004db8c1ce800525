/*
 * Builds the steppers, slider and information panels for estimating needs: life value, protection
 * and goals. Each function returns a filled-in description, named after itself through __func__,
 * and works out no need itself. One rule is left to be evaluated later: the floor of the income
 * stepper, which depends on MyGlobals.Income_Annual_Mth.
 */
#include "shell/needs.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

Stepper Stepper_HLVAnnualIncome_MC_196() {
    return {.name = __func__, .text = "HLVAnnualIncome_txt", .step = 1000, .floor = 36000};
}

Stepper Stepper_HLVSumAssured_MC_199() {
    return {.name = __func__, .text = "HLVSumAssured_txt", .step = 1000, .floor = 36000};
}

Info HLV_DisclaimerPop_MC_202() {
    return {__func__, "HLV_DiscClose_MC", numberedPages("HLV_Disc", "Disc", 3)};
}
Info HLV_TermsPop_MC_207() { return {__func__, "HLV_TermsClose_MC"}; }
Info HLV_ToolTipPop_MC_121() { return {__func__, "HLV_KeyClose_MC"}; }

// Unlike the other steppers here, this one is given a MyGlobals field as its mirror. Its two
// handler names are spelled out and differ in the case of their first letter.
Stepper Stepper_BasicExpense_MC_162() {
    return {.name = __func__,
            .text = "BasicExpense_txt",
            .step = 1000,
            .floor = 0,
            .mirror = MyGlobals.BasicExpense,
            .addHandler = "AddBasicExpClick",
            .subtractHandler = "subtractBasicExpClick"};
}

Stepper Stepper_ExistingLoan_MC_163() {
    return {.name = __func__, .text = "Existing_Loan_txt", .step = 1000, .floor = 0};
}

Stepper Stepper_ExistingLoanEMI_MC_164() {
    return {.name = __func__, .text = "Existing_Loan_EMI_txt", .step = 1000, .floor = 0};
}

Stepper Stepper_InsuranceCover_MC_158() {
    return {.name = __func__,
            .text = "InsuranceCover_txt",
            .step = 1000,
            .floor = 0,
            .addHandler = "AddInsCoverClick",
            .subtractHandler = "subtractInsCoverClick"};
}

Slider SliderQD_AgeCover_mc_152() {
    return {.name = __func__,
            .range = between(28, 80),
            .text = "QD_AgeCover_txt",
            .value = MyGlobals.QD_AgeCover,
            .thumbX = MyGlobals.QD_AgeCoverThumbX};
}

Info QD_DisclaimerPop_MC_170() { return {__func__, "QD_DiscClose_MC", numberedPages("QD_Disc", "Disc", 3)}; }
Info QD_TermsPop_MC_175() { return {__func__, "QD_TermsClose_MC"}; }
Info ProReq_ToolTipPop_MC_119() { return {__func__, "ProReq_KeyClose_MC"}; }

Stepper GAPStepper_RegIncome_MC_611() {
    // Passed as a function, so the floor follows the mode in force when it is called: 36000 for
    // Annual, 10000 for Monthly. The stated return type turns the whole numbers into the same type
    // as the last result.
    const auto floorByMode = []() -> double {
        if (MyGlobals.Income_Annual_Mth == "Annual") return 36000;
        if (MyGlobals.Income_Annual_Mth == "Monthly") return 10000;
        // Reached while neither mode is stored, so there is no floor to give.
        return notANumber;
    };
    return {.name = __func__,
            .text = "Income_Today_txt",
            .step = 1000,
            .floor = floorByMode,
            .addHandler = "AddIncomeClick"};
}

Info TermsPop_MC_654() { return {__func__, "TermsClose_MC"}; }

}  // namespace kavozel
