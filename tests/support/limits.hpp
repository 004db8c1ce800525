#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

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
    Work work;         // may be empty where the setting alone shows the limit
    double inside = 0;
    std::optional<double> outside;  // none where the page is read at one point only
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

// Readings: the value that a row shows; whether a choice offers an option; every option that it offers,
// joined by " | "; the message line; a result line.
Limit::Reading shownValue(std::string label);
Limit::Reading offers(std::string label, std::string option);
Limit::Reading optionsOffered(std::string label);
Limit::Reading message();
Limit::Reading resultLine(std::string label);

inline constexpr const char* offered = "offered";
inline constexpr const char* notOffered = "not offered";

// The commonest cases, with what they leave out filled in. A slider or stepper row that takes the value
// just inside its limit, and pushed beyond, stops at it: worked by slide or by steps unless a work is
// given, and shown as the plain figure unless `atInside` says otherwise.
Limit stopsAt(Limit limit);
// Where the limits meet, a slider that shows the one value they allow, and cannot be moved either way.
Limit fixedAt(Limit limit);
// A choice row that offers the option at the value just inside, and not beyond; the entry age is worked
// unless a work is given.
Limit offeredUpTo(Limit limit, std::string option);
// A choice row that offers exactly these options, in this order, once the page is set up.
Limit offersJust(Limit limit, const std::vector<std::string>& options);

// A table row of stopsAt, in short: a slider or stepper that stops at the edge of what the plan allows,
// and what the wording says of it.
struct Edge {
    std::string page;
    std::string row;
    double edge;
    double beyond;
    std::string wording = "";
    Limit::Setting setting = {};
    std::string wordingIn = "Key features";
    const char* channel = "Agency";
    std::string shown = "";  // where the row does not show the edge as its plain figure
    bool fixed = false;      // see fixedAt
};
Edge fixed(Edge edge);
std::vector<Limit> limitsOf(std::initializer_list<Edge> edges);

// A table row of offersJust, in short.
struct Offer {
    std::string page;
    std::string row;
    std::vector<std::string> options;
    std::string wording = "";
    Limit::Setting setting = {};
    const char* channel = "Agency";
};
std::vector<Limit> offersOf(std::initializer_list<Offer> offers);

// The text of every element of the pop-up that this header button opens, joined by spaces; and that of a
// fresh page's key features.
std::string popupText(Adviser& adviser, std::string_view caption = "Key features");
std::string keyFeaturesOf(const std::string& page);

// Runs one case, as gtest expectations.
void check(const Limit& limit);

// Every plan's table of cases is an instantiation of this one test, named after their pages and rules:
//     INSTANTIATE_TEST_SUITE_P(Qn, Limits, testing::ValuesIn(qn), named);
class Limits : public testing::TestWithParam<Limit> {};
std::string named(const testing::TestParamInfo<Limit>& info);
std::string caseName(const Limit& limit, std::size_t index);
void PrintTo(const Limit& limit, std::ostream* out);

}  // namespace kavozel
