/*
 * Derives survival chances for one life or two, and from them yearly death rates, out of a single
 * table of the share living at each age.
 */
#include "pricing/lives.hpp"

#include <array>
#include <cmath>

#include "pricing/basis.hpp"

namespace kavozel {
namespace {

// The share of the newborn who reach an age.
double living(int age) {
    // Filled on the first call and kept for all later ones.
    static const auto table = [] {
        std::array<double, basis::lastAge + 1> shares{};
        for (int x = 0; x <= basis::lastAge; ++x) {
            // The integral of makehamB * makehamC^t for t from 0 to x, which is the part of
            // mortality that grows with age.
            const double ageing =
                basis::makehamB * (std::pow(basis::makehamC, x) - 1) / std::log(basis::makehamC);
            shares[x] = std::exp(-basis::makehamA * x - ageing);
        }
        return shares;
    }();
    return age > basis::lastAge ? 0 : table.at(age);
}

}  // namespace

// Past the table's end living(age) is 0, so the test also prevents a division by it.
double survival(int age, int years) { return age > basis::lastAge ? 0 : living(age + years) / living(age); }

Lives Lives::firstDeath(int age, int secondAge) {
    Lives lives = lastSurvivor(age, secondAge);
    lives.needsBoth_ = true;
    return lives;
}

Lives Lives::lastSurvivor(int age, int secondAge) {
    Lives lives(age);
    lives.secondAge_ = secondAge;
    return lives;
}

double Lives::inForce(int years) const {
    const double first = survival(age_, years);
    if (!secondAge_) return first;
    const double second = survival(*secondAge_, years);
    // With chances of 0.9 and 0.8, both live with 0.72, and at least one with 0.98.
    return needsBoth_ ? first * second : first + second - first * second;
}

double Lives::deathRate(int year) const {
    const double before = inForce(year - 1);
    // When nobody can be left at the year's start, death counts as certain and nothing is divided
    // by 0.
    return before > 0 ? 1 - inForce(year) / before : 1;
}

}  // namespace kavozel
