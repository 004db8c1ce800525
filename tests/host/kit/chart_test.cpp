/*
 * Draws charts into a bare element of 600 by 360 and gathers what came out: the texts, and whether
 * the coordinates are all finite. The test compares the texts of two drawings, so it needs no axis
 * labels of its own.
 */
#include "host/kit/chart.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "record/numbers.hpp"

namespace kavozel {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

struct Drawn {
    std::vector<std::string> texts;
    bool finite = true;
};

Drawn draw(const std::vector<Curve>& curves) {
    Element chart;
    chart.rect = {0, 0, 600, 360};
    drawChart(chart, curves);
    Drawn drawn;
    const auto finite = [](long double x) { return std::isfinite(static_cast<double>(x)); };
    chart.visit([&](const Element& element) {
        if (!element.text.empty()) drawn.texts.push_back(element.text);
        const Rect& rect = element.rect;
        // Once false, the flag stays false, so one bad coordinate anywhere in the tree is enough.
        drawn.finite &= finite(rect.x) && finite(rect.y) && finite(rect.width) && finite(rect.height);
        for (const Stroke& stroke : element.strokes) {
            for (const Point& point : stroke) drawn.finite &= finite(point.x) && finite(point.y);
        }
    });
    return drawn;
}

// A curve with figures that mean nothing, or none at all, is drawn with the axes of the others.
TEST(Chart, FiguresThatMeanNothingLeaveTheAxesToTheOthers) {
    const Curve premiums{"Premiums paid", {100000, 200000, 300000}, Tone::dark};
    // An unknown figure in front is a case of its own: it compares false with everything, so a
    // running maximum that starts from it would never move on.
    const std::vector<Curve> cases[] = {
        {premiums, {"None yet", {}, Tone::green, false}},
        {premiums, {"Endless", {250000, endless, 1}, Tone::blue}},
        {premiums, {"Unknown at first", {notANumber, 250000, 1}, Tone::green, false}},
        {premiums, {"Unknown", {notANumber, notANumber, notANumber}, Tone::blue}},
    };
    for (const std::vector<Curve>& curves : cases) {
        SCOPED_TRACE(curves.back().name);
        const Drawn drawn = draw(curves);
        EXPECT_TRUE(drawn.finite);
        // The same name and tone without figures: the name must still be written, and the axes
        // must be those of the premiums alone.
        std::vector<Curve> named = {premiums, {curves.back().name, {}, curves.back().tone}};
        EXPECT_EQ(drawn.texts, draw(named).texts);
    }
}

}  // namespace
}  // namespace kavozel
