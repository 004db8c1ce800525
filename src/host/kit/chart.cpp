#include "host/kit/chart.hpp"

#include <algorithm>
#include <cmath>

#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// The smallest of 1, 2 or 5 times a power of ten that covers `top` in so many steps.
double roundStep(double top, int steps) {
    const double least = std::max(1.0, top / steps);
    const double power = std::pow(10, std::floor(std::log10(least)));
    for (const double multiple : {1, 2, 5}) {
        if (multiple * power >= least) return multiple * power;
    }
    return 10 * power;
}

// Every mark of an axis is in the one unit, its foot included.
std::string axisLabel(double amount, double step) {
    if (step >= 5e6) return plainText(amount / 1e7) + " Cr";
    return step >= 5e4 ? plainText(amount / 1e5) + " L" : lakhGrouped(amount);
}

void drawLegend(Element& chart, const std::vector<Curve>& curves, double top) {
    const double half = chart.rect.width / 2;
    int index = 0;
    for (const Curve& curve : curves) {
        const int line = index / 2;
        const Rect place{index++ % 2 * half, top + 20 * line, 24, 20};
        chart.add(place, styleOf(curve.tone)).strokes = {{{1, 10}, {23, 10}}};
        chart.add({place.right() + 8, place.y, half - 32, 20}, theme::small, curve.name);
    }
}

}  // namespace

const Style& styleOf(Tone tone) {
    switch (tone) {
        case Tone::green: return theme::greenCurve;
        case Tone::blue: return theme::blueCurve;
        case Tone::dashed: return theme::dashedCurve;
        case Tone::dark: break;
    }
    return theme::darkCurve;
}

void drawChart(Element& chart, const std::vector<Curve>& curves) {
    double highest = 1;
    double lastYear = 1;
    for (const Curve& curve : curves) {
        // A figure that is not a number, or endless, is not drawn, and leaves the scale alone.
        for (const double value : curve.values) {
            if (std::isfinite(value)) highest = std::max(highest, value);
        }
        lastYear = std::max(lastYear, static_cast<double>(curve.values.size()));
    }
    const double legendHeight = 20 * std::ceil(static_cast<double>(curves.size()) / 2);
    const Rect plot{62, 10, chart.rect.width - 68, chart.rect.height - 60 - legendHeight};

    const double step = roundStep(highest, 5);
    const int steps = static_cast<int>(std::ceil(highest / step));
    for (int line = 0; line <= steps; ++line) {
        const double y = std::round(plot.bottom() - plot.height * line / steps);
        chart.add({plot.x, y, plot.width, 1}, theme::rule);
        chart.add({0, y - 9, plot.x - 8, 18}, theme::smallRight, axisLabel(line * step, step));
    }
    const int yearStep = static_cast<int>(roundStep(lastYear, 6));
    for (int year = 0; year <= lastYear; year += yearStep) {
        chart.add({plot.x + plot.width * year / lastYear - 16, plot.bottom() + 8, 32, 18},
                  theme::smallCentred, plainText(year));
    }
    chart.add({plot.x, plot.bottom() + 26, plot.width, 18}, theme::smallCentred, "Policy year");

    // The first curve lies on top, but a dashed one goes over them all: where it meets a solid curve,
    // both still show, through its gaps.
    std::vector<const Curve*> order;
    for (auto curve = curves.rbegin(); curve != curves.rend(); ++curve) order.push_back(&*curve);
    std::ranges::stable_partition(order, [](const Curve* curve) { return curve->tone != Tone::dashed; });
    for (const Curve* curve : order) {
        const std::vector<double>& values = curve->values;
        if (!curve->fromZero && (values.empty() || !std::isfinite(values.front()))) continue;
        const auto height = [&](double value) { return plot.height * (1 - value / (steps * step)); };
        Stroke stroke{{0, height(curve->fromZero ? 0 : values.front())}};
        for (const double value : values) {
            if (!std::isfinite(value)) break;
            stroke.push_back({plot.width * static_cast<double>(stroke.size()) / lastYear, height(value)});
        }
        chart.add(plot, styleOf(curve->tone)).strokes = {stroke};
    }
    drawLegend(chart, curves, chart.rect.height - legendHeight);
}

}  // namespace kavozel
