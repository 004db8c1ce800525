#pragma once

#include "protection/term_option_set.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// The panels in which the plain term plans are alike.
namespace kavozel {

// The least sum assured of the plain term plans.
inline constexpr int smallestTermCover = 5000000;

Stepper sumAssuredStepper(std::string name, std::string text = "SumAssured_txt");
Stepper addlSumStepper(std::string name, std::string text, std::optional<Quantity> ceiling);

// A paying term that the two level term plans both offer.
struct LevelTerm {
    const char* button;
    const char* handler;
    const char* text;
    int term;
    int policyTerm;
};
inline constexpr LevelTerm fiveYearPay{"5Pay", "AnnualClick", "5 Pay", 5, 10};
inline constexpr LevelTerm tenYearPay{"10Pay", "SemiClick", "10 Pay", 10, 15};
inline constexpr LevelTerm twelveYearPay{"12Pay", "Pay12Click", "12 Pay", 12, 15};
inline constexpr LevelTerm payingThroughout{"Reg", "QtyClick", "Regular", 10, 10};
// The limited paying terms of the term plans, and those of them that buy the longer cover.
inline constexpr int limitedPayingTerms[] = {fiveYearPay.term, tenYearPay.term, twelveYearPay.term};
inline constexpr int longerCoverPayingTerms[] = {tenYearPay.term, twelveYearPay.term};

// The option on the set of a plan whose buttons are named "<prefix>PPT_<button>_MC".
TermOption levelTermOption(const std::string& prefix, const LevelTerm& term,
                           std::optional<Quantity> longest = std::nullopt);

// "Option 1", "Option 2" and so on, each listed with its meaning.
Choice numberedOptions(std::string name, std::string text, FieldRef value, int count,
                       const Action& then = {});

// A policy-term slider whose every move marks the rider's largest premium as out of date.
Slider riderTermSlider(std::string name, std::string placedAs, FieldRef thumbX, FieldRef calculated);

// A set that bounds the shared policy term, on the slider and panel of the plan with this code.
TermOptionSet boundingSet(std::string name, const std::string& code, FieldRef storedText);

}  // namespace kavozel
