#pragma once

#include <string_view>

#include "widgets/option_table.hpp"

// The rules of the guaranteed income plan that comes in three variants.
namespace kavozel::hts {

inline constexpr int youngest = 0;
inline constexpr int oldest = 65;
inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 12;
inline constexpr int lastCoverAge = 85;
// A deferred income's policy outlasts its premiums by at least so many years.
inline constexpr int deferredYearsAfterPremiums = 8;

// An immediate income's two policy terms; the partner bank sells only the shorter with the shortest
// paying term.
inline constexpr int shorterImmediateTerm = 25;
inline constexpr int longerImmediateTerm = 30;
inline constexpr int youngestImmediateStart = 1;
inline constexpr int latestImmediateStart = 7;

// The paying terms of a deferred income whose premiums are returned.
inline constexpr int returnedPremiumTerms[] = {5, 7, 10, 12};

struct PlanVariant {
    std::string_view text;
    bool immediate;
    bool returnsPremiums;
    int longestTerm;
};

inline constexpr PlanVariant immediateIncome{"Immediate Income", true, false, longerImmediateTerm};
inline constexpr PlanVariant withReturn{"Deferred Income with ROP", false, true, 40};
inline constexpr PlanVariant forwardBound{"Forward Bound (Deferred Income)", false, false, 30};
inline constexpr PlanVariant variants[] = {immediateIncome, withReturn, forwardBound};

// The variant of this text; one not chosen yet counts as the first.
constexpr const PlanVariant& variantOf(std::string_view text) {
    return rowOrFirst(variants, text, &PlanVariant::text);
}

// The immediate income needs the shorter of its terms to end by the last age of cover.
inline constexpr int oldestForImmediateIncome = lastCoverAge - shorterImmediateTerm;

}  // namespace kavozel::hts
