#pragma once

#include <algorithm>
#include <string_view>

// The rules of the group loan protection plan.
namespace kavozel::jwp {

inline constexpr int youngest = 14;
inline constexpr int oldest = 65;
inline constexpr int shortestTerm = 2;
inline constexpr int longestLoan = 30;
// The loan ends by the time the older borrower is this age.
inline constexpr int lastCoveredAge = 70;
inline constexpr int leastSum = 10000;
inline constexpr int wholeLoan = 100;

inline constexpr std::string_view jointLife = "Joint Life";
inline constexpr std::string_view singleLife = "Single Life";

// How two borrowers divide the loan.
struct Relation {
    std::string_view text;
    int openingShare;  // of each, in percent
    bool tied;         // one share is the rest of the other
};

inline constexpr Relation relations[] = {{"Spouse", wholeLoan, false},
                                         {"Other than Spouse", wholeLoan / 2, true}};

// Spouses, or a relation not chosen yet, hold their shares apart.
constexpr bool sharesTied(std::string_view relation) {
    const auto* found = std::ranges::find(relations, relation, &Relation::text);
    return found != std::end(relations) && found->tied;
}

// What the cover pays for, beyond death.
struct Benefit {
    std::string_view text;
    int illnesses;  // the critical illnesses also covered
};

inline constexpr Benefit benefits[] = {{"Death Benefit", 0},
                                       {"Death Benefit + Critical Illness 7", 7},
                                       {"Death Benefit + Critical Illness 10", 10}};

constexpr int illnessesCovered(std::string_view benefit) {
    const auto* found = std::ranges::find(benefits, benefit, &Benefit::text);
    return found == std::end(benefits) ? 0 : found->illnesses;
}

}  // namespace kavozel::jwp
