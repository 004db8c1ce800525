#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The income solution: two to five policies, each with panels of its own.
namespace kavozel {

Choice PopUpNoOfPolicies_ZYS_MC_1256();
Slider SliderZYS_Commut_Mth_mc_1301();
Info ZYS_DisclaimerPop_MC_1298();
Info ZYS_TermsPop_MC_1299();

Choice ZYC_PayOpt1_MC_1251();
Choice ZYC_PayOpt2_MC_1252();
Choice ZYC_PayOpt3_MC_1253();
Choice ZYC_PayOpt4_MC_1254();
Choice ZYC_PayOpt5_MC_1255();

Slider SliderZYS_PPT_P1_mc_1258();
Slider SliderZYS_PPT_P2_mc_1259();
Slider SliderZYS_PPT_P3_mc_1260();
Slider SliderZYS_PPT_P4_mc_1261();
Slider SliderZYS_PPT_P5_mc_1262();

Slider SliderZYS_PT_P1_mc_1263();
Slider SliderZYS_PT_P2_mc_1264();
Slider SliderZYS_PT_P3_mc_1265();
Slider SliderZYS_PT_P4_mc_1266();
Slider SliderZYS_PT_P5_mc_1267();

Slider SliderZYS_IncomeTerm_P1_mc_1268();
Slider SliderZYS_IncomeTerm_P2_mc_1269();
Slider SliderZYS_IncomeTerm_P3_mc_1270();
Slider SliderZYS_IncomeTerm_P4_mc_1271();
Slider SliderZYS_IncomeTerm_P5_mc_1272();

Slider SliderZYS_Commut_Year_P1_mc_1300();
Slider SliderZYS_Commut_Year_P2_mc_1302();
Slider SliderZYS_Commut_Year_P3_mc_1303();
Slider SliderZYS_Commut_Year_P4_mc_1304();
Slider SliderZYS_Commut_Year_P5_mc_1305();

Stepper Stepper_RiderSA_ADB1_MC_1273();
Stepper Stepper_RiderSA_ADB2_MC_1277();
Stepper Stepper_RiderSA_ADB3_MC_1278();
Stepper Stepper_RiderSA_ADB4_MC_1279();
Stepper Stepper_RiderSA_ADB5_MC_1280();

Stepper Stepper_RiderSA_ATPD1_MC_1274();
Stepper Stepper_RiderSA_ATPD2_MC_1281();
Stepper Stepper_RiderSA_ATPD3_MC_1282();
Stepper Stepper_RiderSA_ATPD4_MC_1283();
Stepper Stepper_RiderSA_ATPD5_MC_1284();

Stepper Stepper_RiderSA_VXR1_MC_1275();
Stepper Stepper_RiderSA_VXR2_MC_1285();
Stepper Stepper_RiderSA_VXR3_MC_1286();
Stepper Stepper_RiderSA_VXR4_MC_1287();
Stepper Stepper_RiderSA_VXR5_MC_1288();

Stepper Stepper_RiderSA_KRB1_MC_1276();
Stepper Stepper_RiderSA_KRB2_MC_1289();
Stepper Stepper_RiderSA_KRB3_MC_1290();
Stepper Stepper_RiderSA_KRB4_MC_1291();
Stepper Stepper_RiderSA_KRB5_MC_1292();

}  // namespace kavozel
