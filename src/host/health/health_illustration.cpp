/*
 * Puts the premiums, the running total paid and each cover of a health policy side by side by
 * year, and draws the covers' sum against what has been paid.
 */
#include "host/health/health_illustration.hpp"

#include <algorithm>

namespace kavozel {

Illustration healthIllustration(const Quote& head, int age, const Flows& base, const Riders& riders,
                                std::vector<Column> covers) {
    Illustration shown{head.caption, head.figures, age, premiumColumns(base, riders)};
    // The first cover sets the number of years, so there must be at least one.
    Curve allCovers{"All covers", std::vector<double>(covers.front().values.size()), Tone::green, false};
    Curve paid = premiumsPaid(base, riders);
    // Once paying ends, the total stands still: 100, 200 over four years of cover becomes 100,
    // 200, 200, 200.
    paid.values.resize(allCovers.values.size(), paid.values.back());
    shown.columns.push_back({"Paid so far", paid.values});
    for (Column& cover : covers) {
        std::ranges::transform(allCovers.values, cover.values, allCovers.values.begin(), std::plus());
        cover.group = "Sum assured";
        shown.columns.push_back(std::move(cover));
    }
    shown.curves = {allCovers, paid};
    shown.footnote = "Nothing is paid on death or at the end of the term.";
    return shown;
}

}  // namespace kavozel
