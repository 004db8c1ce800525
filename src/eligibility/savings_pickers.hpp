/*
 * Declares builders that take no arguments and return a newly built widget: a Choice where a
 * product has fixed terms, a Slider where it allows each term within a range of years.
 */
#pragma once

#include "widgets/choice.hpp"
#include "widgets/slider.hpp"

// The term pickers of the savings products.
namespace kavozel {

Choice EC_ORS_PPT_mc_1348();
Choice EC_HTS_DefI_PPT_mc_1367();
Choice EC_HT_PPT_mc_1356();
Choice EC_AMB_PPT_mc_1359();
Choice EC_TDWL_PPT_mc_1358();
Choice EC_STMK_PPT_mc_1342();
Choice EC_STMK_End_PPT_mc_1352();
Choice EC_STMK_Inc_PPT_mc_1354();
Choice EC_STMK_WOL_PPT_mc_1355();
Choice EC_RTY_PPT_mc_1350();
Choice EC_OSK_PPT_mc_1351();
Choice EC_LQM_PPT_mc_1346();
Choice EC_iLQM_PPT_mc_1380();
Slider EC_HTP_PPT_mc_1357();
Slider EC_HTS_PPT_mc_1370();
Slider EC_QLN_RP_PPT_mc_1365();
Slider EC_PLM_PPT_mc_1347();

}  // namespace kavozel
