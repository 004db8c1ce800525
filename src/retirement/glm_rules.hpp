#pragma once

#include <string_view>

#include "retirement/families.hpp"

namespace kavozel {
inline constexpr const char* deferredAnnuity = "Deferred Life Annuity with ROP";
}

// The rules of the Glenmoor annuity.
namespace kavozel::glm {

// Of both lives.
inline constexpr int youngest = 45;
inline constexpr int oldest = 85;

struct AnnuityType {
    std::string_view text;
    bool deferred;
    bool returnsPrice;  // on death; on two lives, on the second
};
inline constexpr AnnuityType types[] = {
    {immediateAnnuity, false, false}, {returningAnnuity, false, true}, {deferredAnnuity, true, true}};

// Before any choice, the plain immediate annuity.
constexpr const AnnuityType& typeOf(std::string_view text) {
    for (const AnnuityType& type : types) {
        if (type.text == text) return type;
    }
    return types[0];
}

}  // namespace kavozel::glm
