#pragma once

#include <string_view>

#include "retirement/families.hpp"
#include "widgets/option_table.hpp"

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
    return rowOrFirst(types, text, &AnnuityType::text);
}

}  // namespace kavozel::glm
