#pragma once

#include "host/kit/row.hpp"

namespace kavozel {

// Sample data in the layout that the fund list reads: headings, then each fund above its benchmark.
FundTable sampleReturns();

// The chosen fund's past returns beside its benchmark's, in the text fields that the fund list writes.
class PastReturnsRow : public Row {
public:
    explicit PastReturnsRow(Form& form);

private:
    Rect arrangeControl(const Slot& slot) override;
    int slotsNeeded() const override { return 4; }

    // A host text field, and where in the table it shows.
    struct Cell {
        Element* field;
        Rect rect;
        const Style* style;
    };

    std::vector<Cell> cells_;
};

}  // namespace kavozel
