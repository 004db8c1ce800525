#pragma once

#include <string_view>

namespace kavozel {

// What a panel can ask the host screen to do.
enum class Operation {
#define OPERATION(name) name,
#include "record/operations.def"
#undef OPERATION
};

inline constexpr std::string_view operationNames[] = {
#define OPERATION(name) #name,
#include "record/operations.def"
#undef OPERATION
};

constexpr std::string_view nameOf(Operation operation) { return operationNames[static_cast<int>(operation)]; }

}  // namespace kavozel
