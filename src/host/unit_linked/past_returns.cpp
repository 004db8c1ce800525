/*
 * Supplies the sample returns and lays out the chosen fund's as a small table. The row itself
 * draws the headings, the rules and the fixed wording, while the figures and the benchmark's name
 * stay in host text fields. The constructor pairs each field with a cell, and arrangeControl
 * claims it there, so both kinds of text share one set of coordinates.
 */
#include "host/unit_linked/past_returns.hpp"

#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double pitch = 48;
constexpr double nameWidth = 200;
constexpr double columnWidth = 80;

constexpr Rect returnCell(int line, int column) {
    return {nameWidth + columnWidth * column, pitch * line, columnWidth, pitch};
}

}  // namespace

// A benchmark of several funds is repeated under each, so a change to its figures must be made in
// every copy.
FundTable sampleReturns() {
    // clang-format off
    return {{"Fund and benchmark", "1 year", "3 years", "5 years"},
            {"Fund Cedar",  11.4, 12.1, 10.8}, {"Large-company index", 10.2, 11.5, 10.4},
            {"Fund Birch",  13.2, 12.8, 11.6}, {"Broad equity index",  12.1, 12.4, 11.1},
            {"Fund Maple",  15.6, 14.3, 12.2}, {"Mid-company index",   16.1, 13.7, 11.8},
            {"Fund Alder",   9.7, 10.9, 10.1}, {"Large-company index", 10.2, 11.5, 10.4},
            {"Fund Hazel",  12.5, 11.7, 11.3}, {"Broad equity index",  12.1, 12.4, 11.1},
            {"Fund Rowan",  14.8, 13.9, 12.6}, {"Mid-company index",   16.1, 13.7, 11.8},
            {"Fund Larch",  10.6, 11.8,  9.9}, {"Large-company index", 10.2, 11.5, 10.4},
            {"Fund Aspen",   7.1,  6.4,  6.9}, {"Bond index",           6.8,  6.2,  6.7},
            {"Fund Holly",   5.9,  5.2,  5.1}, {"Money-market index",   6.1,  5.4,  5.3},
            {"Fund Spruce",  9.8,  9.6,  9.1}, {"Balanced index",       8.9,  9.2,  8.8},
            {"Fund Willow",  8.4,  8.7,  8.2}, {"Balanced index",       8.9,  9.2,  8.8}};
    // clang-format on
}

PastReturnsRow::PastReturnsRow(Form& form) : Row(form, "Past returns, a year") {
    control_.add({0, pitch, nameWidth, pitch}, theme::readout, "This fund");
    cells_.push_back({&form.field("Index_Name_txt"), {0, 2 * pitch, nameWidth, pitch}, &theme::muted});
    int column = 0;
    for (const int span : {1, 3, 5}) {
        const std::string suffix = "_Year" + plainText(span) + "_txt";
        control_.add(returnCell(0, column), theme::smallRight, years(span));
        cells_.push_back({&form.field("Return" + suffix), returnCell(1, column), &theme::amount});
        // The column moves on only at its last use, so that heading, fund and benchmark share it.
        cells_.push_back({&form.field("Index" + suffix), returnCell(2, column++), &theme::cell});
    }
    for (const int line : {1, 2, 3}) control_.add({0, pitch * line, controlRect.width, 1}, theme::rule);
    control_.add({0, 3 * pitch + 8, controlRect.width, 36}, theme::small,
                 "The index is the fund's benchmark. These returns are sample data, and play no part in the "
                 "fund values shown.");
}

Rect PastReturnsRow::arrangeControl(const Slot& slot) {
    control_.rect = slot.control;
    // Cells are kept relative to the control, so arranging the row again does not add up offsets.
    for (const Cell& cell : cells_)
        claim(*cell.field, cell.rect.moved(slot.control.x, slot.control.y), *cell.style);
    return slot.aside;
}

}  // namespace kavozel
