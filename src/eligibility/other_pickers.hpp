#pragma once

#include "widgets/choice.hpp"
#include "widgets/slider.hpp"

// The term pickers of the protection, unit-linked, combination, health and pension products.
namespace kavozel {

Choice EC_DLV_PPT_mc_1339();
Choice EC_QD_PPT_mc_1349();
Choice EC_HMW_PPT_mc_1369();
Choice EC_QNP_PPT_mc_1340();
Choice EC_QN_PPT_mc_1341();
Choice EC_eXW_PPT_mc_1338();
Choice EC_CV_PPT_mc_1361();
Choice EC_CL_PPT_mc_1362();
Choice EC_BT_PPT_mc_1364();
Choice EC_BD_PPT_mc_1363();
Choice EC_TRN_PPT_mc_1368();
Choice EC_Kinetra_PPT_mc_1381();
Choice EC_GLM_PPT_mc_1360();
Slider EC_HTPen_PPT_mc_1353();
Slider EC_RaptaSliderPPT_MC_1345();
Slider EC_DLVSliderPPT_MC_1366();
Slider EC_KVTSliderPPT_MC_1343();

}  // namespace kavozel
