/*
 * Declares the builders of the group loan plan's widgets, which take no arguments and depend on
 * one another only through the record: relation, shares, ages and terms are all kept in MyGlobals
 * between them.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/menu.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {

Menu KavoZel_MenuJWP_MC_1027();
Choice PopUpJWCoverage_MC_1044();
Choice PopUpJWRelation_MC_1043();
Choice PopUpJWTypePlan_MC_1042();
Choice PopUpJW_PlanBenefit_MC_1057();
Slider SliderInsuredAgeJWP_mc_1031();
Slider SliderInsuredAgeJWP2LI_mc_1045();
Slider SliderGroupLoanPriShare_MC_1047();
Slider SliderGroupLoanSecShare_MC_1056();
Slider SliderGroupLoanTerm_MC_1054();
Slider SliderGroupPolicyTerm_MC_1055();
Stepper Stepper_JWSumAssured_MC_1051();
Info JWP_DisclaimerPop_MC_1062();
Info JWP_KeyFeaturesPop_MC_1029();
Info JWP_TermsPop_MC_1067();

}  // namespace kavozel
