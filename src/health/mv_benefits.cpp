/*
 * Builds the cash benefit widgets of the family health plan: a choice of days and three steppers
 * for each member. Two helpers hold all the behaviour, and the public functions only bind them to
 * one member's text and record field. Choosing a number of days also runs the operation given for
 * that member. Limits are passed per benefit and not per member, so a change in mv_rules.hpp
 * reaches the whole family.
 */
#include "health/mv_benefits.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The same limits object serves all five members of a benefit, while `field` is the member's own
// and is bound as the stepper's mirror.
Stepper amount(std::string name, const mv::Amounts& limits, std::string text, Real& field) {
    return {.name = std::move(name),
            .text = std::move(text),
            .step = limits.step,
            .floor = limits.floor,
            .ceiling = limits.ceiling,
            .mirror = field};
}

// `field` receives the number of days and `sizeCover` is the operation attached to each option, so
// both have to belong to the same member.
Choice cashDays(std::string name, std::string text, Real& field, Operation sizeCover) {
    Choice choice{.name = std::move(name), .text = std::move(text), .value = field};
    for (const int days : mv::cashDays) {
        const std::string digits = plainText(days);
        // The number alone goes to `shown` and the worded form to `label`: an entry of 5 would
        // give button Days5_MC, handler Days5Click, shown value 5 and label "5 days".
        choice.options.push_back({.button = "Days" + digits + "_MC",
                                  .handler = "Days" + digits + "Click",
                                  .shown = days,
                                  .label = digits + " days",
                                  .action = calls(sizeCover)});
    }
    return choice;
}

}  // namespace

Choice MV_DayCover_Days_PopUp_mc_549() {
    // The proposer's text, field and operation carry no suffix, unlike those of the other members.
    return cashDays(__func__, "DayCover_Days_txt", MyGlobals.DayCover_Days, Operation::cal_DayCover_SA);
}
Choice MV_DayCover_Days_PopUp_Spouse_mc_556() {
    return cashDays(__func__, "DayCover_Days_Spouse_txt", MyGlobals.DayCover_Days_Spouse,
                    Operation::cal_DayCover_SA_Spouse);
}
Choice MV_DayCover_Days_PopUp_Ch1_mc_557() {
    // The children are Ch1 to Ch3 in these function names but Child1 to Child3 in the texts,
    // fields and operations. A mixed-up number would still compile and write to another child's
    // record.
    return cashDays(__func__, "DayCover_Days_Child1_txt", MyGlobals.DayCover_Days_Child1,
                    Operation::cal_DayCover_SA_Child1);
}
Choice MV_DayCover_Days_PopUp_Ch2_mc_558() {
    return cashDays(__func__, "DayCover_Days_Child2_txt", MyGlobals.DayCover_Days_Child2,
                    Operation::cal_DayCover_SA_Child2);
}
Choice MV_DayCover_Days_PopUp_Ch3_mc_559() {
    return cashDays(__func__, "DayCover_Days_Child3_txt", MyGlobals.DayCover_Days_Child3,
                    Operation::cal_DayCover_SA_Child3);
}

Stepper Stepper_MV_DayCover_MC_541() {
    // The daily amount is kept apart from the number of days, in a field and a text of its own.
    return amount(__func__, mv::dailyCash, "DayCover_txt", MyGlobals.DayCover);
}
Stepper Stepper_MV_DayCover_Spouse_MC_560() {
    return amount(__func__, mv::dailyCash, "DayCover_Spouse_txt", MyGlobals.DayCover_Spouse);
}
Stepper Stepper_MV_DayCover_Ch1_MC_561() {
    return amount(__func__, mv::dailyCash, "DayCover_Child1_txt", MyGlobals.DayCover_Child1);
}
Stepper Stepper_MV_DayCover_Ch2_MC_562() {
    return amount(__func__, mv::dailyCash, "DayCover_Child2_txt", MyGlobals.DayCover_Child2);
}
Stepper Stepper_MV_DayCover_Ch3_MC_563() {
    return amount(__func__, mv::dailyCash, "DayCover_Child3_txt", MyGlobals.DayCover_Child3);
}

Stepper Stepper_MV_IllCoverR_MC_568() {
    // The function names say IllCoverR, but the texts and fields are plain IllCover_SA, so a
    // search for one does not find the other.
    return amount(__func__, mv::illnessSum, "IllCover_SA_txt", MyGlobals.IllCover_SA);
}
Stepper Stepper_MV_IllCoverR_Spouse_MC_569() {
    return amount(__func__, mv::illnessSum, "IllCover_SA_Spouse_txt", MyGlobals.IllCover_SA_Spouse);
}
Stepper Stepper_MV_IllCoverR_Child1_MC_570() {
    return amount(__func__, mv::illnessSum, "IllCover_SA_Child1_txt", MyGlobals.IllCover_SA_Child1);
}
Stepper Stepper_MV_IllCoverR_Child2_MC_571() {
    return amount(__func__, mv::illnessSum, "IllCover_SA_Child2_txt", MyGlobals.IllCover_SA_Child2);
}
Stepper Stepper_MV_IllCoverR_Child3_MC_572() {
    return amount(__func__, mv::illnessSum, "IllCover_SA_Child3_txt", MyGlobals.IllCover_SA_Child3);
}

Stepper Stepper_MV_OpCover_MC_542() {
    // Uses surgicalSum, so its step, floor and ceiling can change without touching the illness
    // cover.
    return amount(__func__, mv::surgicalSum, "OpCover_SA_txt", MyGlobals.OpCover_SA);
}
Stepper Stepper_MV_OpCover_Spouse_MC_564() {
    return amount(__func__, mv::surgicalSum, "OpCover_SA_Spouse_txt", MyGlobals.OpCover_SA_Spouse);
}
Stepper Stepper_MV_OpCover_Child1_MC_565() {
    return amount(__func__, mv::surgicalSum, "OpCover_SA_Child1_txt", MyGlobals.OpCover_SA_Child1);
}
Stepper Stepper_MV_OpCover_Child2_MC_566() {
    return amount(__func__, mv::surgicalSum, "OpCover_SA_Child2_txt", MyGlobals.OpCover_SA_Child2);
}
Stepper Stepper_MV_OpCover_Child3_MC_567() {
    // As elsewhere here, `__func__` supplies the widget's name, so renaming the function renames
    // the stepper.
    return amount(__func__, mv::surgicalSum, "OpCover_SA_Child3_txt", MyGlobals.OpCover_SA_Child3);
}

}  // namespace kavozel
