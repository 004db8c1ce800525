/*
 * Describes the rider page's sliders, amount steppers and info panels. Small builders hold what a
 * group has in common, and each public function adds its text field, record field or the operation
 * to run after a step. The public functions pass __func__ themselves, because inside a builder it
 * would give the builder's name; renaming one of them therefore renames its control.
 */
#include "riders/rider_inputs.hpp"

#include "record/my_globals.hpp"
#include "riders/rider_rules.hpp"

namespace kavozel {
namespace {

// Shared by a rider's own policy term and its partner cover's. The format affects only the text
// shown: a value of 12 reads "PT 12 years".
Slider termSlider(std::string name, Range range, std::string text, FieldRef value) {
    return {.name = std::move(name),
            .range = std::move(range),
            .text = std::move(text),
            .format = [](double years) { return "PT " + plainText(years) + " years"; },
            .value = value};
}

// Both partners have the same range, 45 to 90, and differ in text field and record field.
Slider partnerAge(std::string name, std::string text, FieldRef value) {
    return {.name = std::move(name),
            .range = between(youngestPartner, oldestPartner),
            .text = std::move(text),
            .value = value};
}

// The floor of 0 lets an amount be stepped down to nothing, and no ceiling is set here. The
// operation is attached to the stepper, so the sum and premium are worked out again after each
// step.
Stepper amount(std::string name, std::string text, int step, Operation operation) {
    return afterEachStep(operation,
                         {.name = std::move(name), .text = std::move(text), .step = step, .floor = 0});
}

// The riders' lump-sum steppers share the text field name "LSAmt_txt", so the control's name and
// its operation are what tell them apart.
Stepper lumpSum(const char* name, Operation operation) {
    return amount(name, "LSAmt_txt", riderLumpSumStep, operation);
}
Stepper income(const char* name, Operation operation) {
    return amount(name, "IncAmt_txt", riderIncomeStep, operation);
}

// The step has a default so that one rider can differ: VXR passes 50000, the others move by
// riderIncomeStep.
Stepper partnerIncome(const char* name, Operation operation, int step = riderIncomeStep) {
    return amount(name, "PC_IncAmt_txt", step, operation);
}

}  // namespace

// Starts at the riders' youngest entry age, but ends at the record's ProposerMaxAge rather than at
// oldestForRiders. Besides the age, it is tied to a field for the thumb's position.
Slider RiderSliderProposerAge_mc_216() {
    return {.name = __func__,
            .range = between(youngestForRiders, MyGlobals.ProposerMaxAge),
            .text = "WOP_ProposerAge_txt",
            .value = MyGlobals.ProposerAge,
            .thumbX = MyGlobals.ProposerAgeThumbX};
}

// The range starts at 0, so an income term of no years can be set.
Slider Rider_IncTerm_mc_252() {
    return {.name = __func__,
            .range = between(0, longestRiderIncomeTerm),
            .text = "IncTerm_txt",
            .format = [](double years) { return plainText(years) + " years"; },
            .value = MyGlobals.Rider_IncTerm};
}

Slider Rider_PT_mc_255() {
    return termSlider(__func__, between(MyGlobals.Rider_PTMin, MyGlobals.Rider_PTMax), "PT_txt",
                      MyGlobals.Rider_PT);
}

// Has its own limits in the record, apart from Rider_PTMin and Rider_PTMax, so the partner cover's
// term can range differently from the rider's own.
Slider Rider_PT_PC_mc_256() {
    return termSlider(__func__, between(MyGlobals.Rider_PC_PTMin, MyGlobals.Rider_PC_PTMax), "PC_PT_txt",
                      MyGlobals.Rider_PC_PT);
}

Slider Rider_Partner1Age_mc_253() { return partnerAge(__func__, "P1_Age_txt", MyGlobals.P1_Age); }
Slider Rider_Partner2Age_mc_254() { return partnerAge(__func__, "P2_Age_txt", MyGlobals.P2_Age); }

// The lump sum and the income run the same operation, as either one changes the rider's own sum
// and premium; the partner income has an operation of its own. ADB, ATPD and VXR follow the same
// pattern.
Stepper Stepper_Rider_LS_TTI_MC_257() { return lumpSum(__func__, Operation::CalTTI2_SA_Premium); }
Stepper Stepper_Rider_Inc_TTI_MC_260() { return income(__func__, Operation::CalTTI2_SA_Premium); }
Stepper Stepper_Rider_Inc_PC_TTI_MC_261() { return partnerIncome(__func__, Operation::CalTTI_PC_SA_Premium); }

Stepper Stepper_Rider_LS_ADB_MC_263() { return lumpSum(__func__, Operation::CalADB_SA_Premium); }
Stepper Stepper_Rider_Inc_ADB_MC_264() { return income(__func__, Operation::CalADB_SA_Premium); }
Stepper Stepper_Rider_Inc_PC_ADB_MC_265() { return partnerIncome(__func__, Operation::CalADB_PC_SA_Premium); }

Stepper Stepper_Rider_LS_ATPD_MC_269() { return lumpSum(__func__, Operation::CalATPD_SA_Premium); }
Stepper Stepper_Rider_Inc_ATPD_MC_270() { return income(__func__, Operation::CalATPD_SA_Premium); }
Stepper Stepper_Rider_Inc_PC_ATPD_MC_271() {
    return partnerIncome(__func__, Operation::CalATPD_PC_SA_Premium);
}

// The name has XVR, but the operation is VXR's, the same one as for the income below.
Stepper Stepper_Rider_LS_XVR_MC_272() { return lumpSum(__func__, Operation::CalVXR_SA_Premium); }
Stepper Stepper_Rider_Inc_VXR_MC_273() { return income(__func__, Operation::CalVXR_SA_Premium); }
Stepper Stepper_Rider_Inc_PC_VXR_MC_274() {
    return partnerIncome(__func__, Operation::CalVXR_PC_SA_Premium, 50000);
}

// KRB has a lump sum alone, matching its entry in riderKinds(), which has no income or partner
// fields.
Stepper Stepper_Rider_LS_KRB_MC_275() { return lumpSum(__func__, Operation::CalKRB_SA_Premium); }

Info Rider_Info_TTI_mc_248() { return {__func__, "Close_MC"}; }
Info Rider_Info_ADB_mc_245() { return {__func__, "Close_MC"}; }
Info Rider_Info_ATPD_mc_243() { return {__func__, "Close_MC"}; }
Info Rider_Info_VXR_mc_246() { return {__func__, "Close_MC"}; }
Info Rider_Info_KRB_mc_247() { return {__func__, "Close_MC"}; }

}  // namespace kavozel
