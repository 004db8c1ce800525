#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

// What a term plan's rider pick asks of the host.
struct AddlOperations {
    Operation size;
    Operation select;
    Operation checkAge;
};

// The accidental rider or no rider, as the term plans offer it.
Choice termRiderPick(std::string name, AddlOperations operations);

}  // namespace kavozel
