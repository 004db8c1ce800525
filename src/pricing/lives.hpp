#pragma once

#include <optional>

namespace kavozel {

// The chance that somebody of this age lives the given number of years more.
double survival(int age, int years);

// The life, or the two independent lives, on which a policy is written.
class Lives {
public:
    Lives(int age) : age_(age) {}
    static Lives firstDeath(int age, int secondAge);
    static Lives lastSurvivor(int age, int secondAge);

    int age() const { return age_; }
    std::optional<int> secondAge() const { return secondAge_; }
    // The chance that the policy is still in force after so many years.
    double inForce(int years) const;
    // The chance that it ends by death in this policy year, counted from 1, if in force at its start.
    double deathRate(int year) const;

private:
    int age_;
    std::optional<int> secondAge_;
    bool needsBoth_ = false;
};

}  // namespace kavozel
