#pragma once

#include "widgets/channels.hpp"

// The rules of the plan that splits a package sum between five covers.
namespace kavozel::rapid_protect {

inline constexpr int youngest = 18;
inline constexpr int oldest = 45;

inline constexpr int shortestTerm = 10;
// Under regular pay; the riders in the package also end by their last age.
inline constexpr int longestRegularTerm = 40;

struct Package {
    const char* stem;
    const char* shown;
    int sum, life, accident, illness, hospital;
};
// The accident sum counts twice: once on death and once on disability.
inline constexpr Package lakh25{"Rs25L", "25,00,000", 2500000, 700000, 500000, 300000, 500000};
inline constexpr Package lakh50{"Rs50L", "50,00,000", 5000000, 1500000, 1000000, 500000, 1000000};
inline constexpr Package lakh70{"Rs70L", "70,00,000", 7000000, 2000000, 1500000, 1000000, 1000000};
// This channel offers only the larger two.
inline constexpr const Channel& largerPackagesChannel = calderBank;

}  // namespace kavozel::rapid_protect
