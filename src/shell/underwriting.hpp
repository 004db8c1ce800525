/*
 * Declares the pop-ups for education, income and occupation in underwriting.
 */
#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

Choice UnderWr_Edu_Pop_mc_178();
Choice UnderWr_Inc_Pop_mc_181();
Choice UnderWr_Occ_Pop_mc_180();

}  // namespace kavozel
