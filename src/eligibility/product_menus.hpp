#pragma once

#include "widgets/product_menu.hpp"

namespace kavozel {

Catalogue PopUpECProducts_Menu2_mc_1371();
Catalogue PopUpEPProducts_Menu_mc_1382();

}  // namespace kavozel
