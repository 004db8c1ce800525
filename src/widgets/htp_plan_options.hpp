#pragma once

#include <string_view>

#include "widgets/option_table.hpp"

// What each of HTP's plan options means. The waiver of its riders asks it too, so it stands here.
namespace kavozel::htp {

struct PlanOption {
    std::string_view text;
    bool coversIllness;
    int longestPolicyTerm;
};

inline constexpr PlanOption incomeAlone{"Regular Income", false, 12};
inline constexpr PlanOption withIllnessCover{"Regular Income + Critical Illness", true, 5};
inline constexpr PlanOption planOptions[] = {incomeAlone, withIllnessCover};

// The option of this text; one not chosen yet counts as the first.
constexpr const PlanOption& planOptionOf(std::string_view text) {
    return rowOrFirst(planOptions, text, &PlanOption::text);
}

}  // namespace kavozel::htp
