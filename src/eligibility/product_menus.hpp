/*
 * Offers the EC and EP product catalogues and the hint on HL initials.
 */
#pragma once

#include "widgets/product_menu.hpp"

namespace kavozel {

inline constexpr const char* wholeLifeInitials = "HL = Whole Life, Non-HL = Non Whole Life";

Catalogue PopUpECProducts_Menu2_mc_1371();
Catalogue PopUpEPProducts_Menu_mc_1382();

}  // namespace kavozel
