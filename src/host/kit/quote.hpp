#pragma once

#include <functional>
#include <string>
#include <vector>

#include "record/numbers.hpp"

// What a page says of its result, as plain values. The result card and the illustration draw them.
namespace kavozel {

enum class Tone { green, blue, dark, dashed };

struct Figure {
    double amount;
    std::string note;
    Tone tone = Tone::green;
    bool rupees = true;
};

// One value for each policy year. Neighbouring columns of one group share its heading.
struct Column {
    std::string title;
    std::vector<double> values;
    std::string group;
    Tone tone = Tone::dark;
};

// One value for the end of each policy year.
struct Curve {
    std::string name;
    std::vector<double> values;
    Tone tone;
    bool fromZero = true;  // otherwise it starts at its first value
};

struct Illustration {
    std::string caption;
    std::vector<Figure> figures;  // one or two
    int age;
    std::vector<Column> columns;
    std::vector<Curve> curves;
    std::string footnote;
};

// Neighbouring lines of one group stand under its heading, set in from the others.
struct Line {
    std::string label;
    std::string text;
    std::string group;
};

// The policy that was priced.
struct Sale {
    // The base plan's, for a year. Where something stands in the way, only one that the adviser entered.
    double premium = notANumber;
    int payingTerm = 0;
    int policyTerm = 0;
    double lifeCover = 0;  // at the start
};

struct Quote {
    std::string caption;
    std::vector<Figure> figures;  // one or two; none while something stands in the way
    std::string obstacle;
    std::vector<Line> lines;  // up to ten
    Sale sale;
    std::function<Illustration()> illustration;
};

}  // namespace kavozel
