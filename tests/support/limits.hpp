#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "support/adviser.hpp"

namespace kavozel {

// A plan's limit as the adviser meets it: a fresh page is set up, one input is worked to a value just inside
// the limit and, on another fresh page, to one just outside, and the screen is read each time. The key
// features must state the limit in the same words. Cases are written from the plan's rules as published,
// never from the code that enforces them.
struct Limit {
    using Setting = std::function<void(Adviser&)>;
    using Work = std::function<void(Adviser&, double)>;
    using Reading = std::function<std::string(Adviser&)>;

    std::string page;  // the page's label
    std::string rule;  // the limit in words, to name the case
    std::string row;   // for the shorthands below: the row whose value or options show the limit
    Setting setting;   // puts the page where the limit applies; may be empty
    Work work;
    double inside;
    double outside;
    Reading read;
    std::string atInside;
    std::string atOutside;
    std::string wording;  // what the plan's wording says of it; empty where it says nothing
    std::string wordingIn = "Key features";
    const char* channel = "Agency";
};

// Works: drags a slider to the value, or taps a stepper until it shows the value or stops moving.
Limit::Work slideTo(std::string label);
Limit::Work stepTo(std::string label);

// Readings: the value that a row shows; whether a choice offers an option; the message line; a result line.
Limit::Reading shownValue(std::string label);
Limit::Reading offers(std::string label, std::string option);
Limit::Reading message();
Limit::Reading resultLine(std::string label);

inline constexpr const char* offered = "offered";
inline constexpr const char* notOffered = "not offered";

// The two commonest cases, with what they leave out filled in. A slider or stepper row that takes the value
// just inside its limit, and pushed beyond, stops at it: worked by slide or by steps unless a work is given.
Limit stopsAt(Limit limit);
// A choice row that offers the option at the value just inside, and not beyond; the entry age is worked
// unless a work is given.
Limit offeredUpTo(Limit limit, std::string option);

// The text of every element of the pop-up that this header button opens, joined by spaces.
std::string popupText(Adviser& adviser, std::string_view caption);

// Runs one case, as gtest expectations.
void check(const Limit& limit);

// For parameterised tests: a case prints as its page and rule, and is named after them.
void PrintTo(const Limit& limit, std::ostream* out);
std::string caseName(const Limit& limit, std::size_t index);

}  // namespace kavozel
