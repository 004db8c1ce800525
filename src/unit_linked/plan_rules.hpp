#pragma once

#include <array>

// The rules of the four unit-linked plans: Corvex (CV) with its adult twin (BT), and Corvalis (CL) with
// Brisolde (BD).
namespace kavozel::ulip {

// Corvex takes a child from birth; the other three take adults.
inline constexpr int youngestChild = 0;
inline constexpr int youngestAdult = 18;
inline constexpr int oldest = 60;
// No policy runs beyond this age; Corvalis runs until it.
inline constexpr int lastMaturityAge = 85;

// The paying terms that each picker offers; 1 stands for a single premium.
inline constexpr std::array corvexLimitedTerms{5, 7, 10, 15, 20};
inline constexpr std::array corvexRegularTerms{15, 20};
inline constexpr std::array corvalisTerms{7, 8, 9, 10, 12, 15, 20};
inline constexpr std::array brisoldeTerms{7, 8, 9, 10, 15, 20};

// Corvex and its twin: a policy term of its own, which outlasts a limited paying term by a year at least.
inline constexpr int shortestTerm = 10;
inline constexpr int longestTerm = 40;
inline constexpr int brisoldeTerm = 25;

inline constexpr int premiumStep = 10000;
inline constexpr int leastPremium = 12000;
inline constexpr int leastSumAssured = 100000;

// The life cover, as a multiple of the premium. Beyond an age much cover would soon use up the fund, so
// less is on offer.
struct Multiples {
    double least;
    double most;
    double mostWhenOlder;
};
inline constexpr Multiples annualMultiples{7, 20, 10};
inline constexpr Multiples singleMultiples{1.5, 4, 2};
inline constexpr int lastAgeOfFullCover = 45;

}  // namespace kavozel::ulip
