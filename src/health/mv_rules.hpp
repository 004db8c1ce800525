#pragma once

#include <array>
#include <string_view>

// The rules of the family health plan.
namespace kavozel::mv {

// The proposer and the spouse are adults; children are insured until they are adults.
inline constexpr int youngestAdult = 18;
inline constexpr int oldestAdult = 65;
inline constexpr int oldestChild = 17;
// No cover or premium goes on beyond this age: the proposer's bounds the paying term, and each
// member's own ends that member's cover.
inline constexpr int lastCoverAge = 100;
inline constexpr int shortestPolicyTerm = 30;

// The shortest paying term, and by how many years the policy outlasts the premiums at least.
struct PayOption {
    std::string_view kind;
    int shortestTerm;
    int freeYears;
};
inline constexpr PayOption payOptions[] = {{"Limited", 5, 1}, {"Regular", shortestPolicyTerm, 0}};

// The proposer's disability cover, in base premiums.
inline constexpr int leastAtpdMultiple = 50;
inline constexpr int largestAtpdMultiple = 200;
// Every other member's is so many base premiums, but at least the least sum; a child must be old enough.
inline constexpr int relativesAtpdMultiple = 5;
inline constexpr int leastRelativesAtpdSum = 100000;
inline constexpr int youngestWithAtpd = 12;
inline constexpr double largestAtpdSum = 50000000;

// The cash benefits of each member.
struct Amounts {
    int step;
    int floor;
    int ceiling;
};
inline constexpr Amounts dailyCash{500, 500, 20000};
inline constexpr Amounts illnessSum{100000, 100000, 25000000};
inline constexpr Amounts surgicalSum{10000, 100000, 1000000};
inline constexpr std::array cashDays{15, 30, 45, 60};

}  // namespace kavozel::mv
