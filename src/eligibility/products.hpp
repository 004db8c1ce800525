#pragma once

#include "widgets/product_menu.hpp"

namespace kavozel {

// The product on the button with this stem, under the names that both menus give it.
Product productEntry(std::string_view stem, Action action);

}  // namespace kavozel
