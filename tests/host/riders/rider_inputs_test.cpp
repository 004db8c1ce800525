#include "host/riders/rider_inputs.hpp"

#include <gtest/gtest.h>

namespace kavozel {
namespace {

// Each kind has its row of panels, with a stepper for each amount that it keeps and none for one that it
// lacks: without its stepper, the rows of an amount would stand on the page and size nothing. A row of
// panels for no kind leaves its panels off every page, which the tour finds.
TEST(RiderInputs, GiveEachKindAStepperForEachAmountThatItKeeps) {
    for (const RiderKind& kind : riderKinds()) {
        const RiderInputs& inputs = inputsOf(kind.code);
        const struct {
            const char* what;
            bool panel, kept;
        } parts[] = {
            {"lump sum", inputs.lumpSum != nullptr, static_cast<bool>(kind.amounts.lumpSum)},
            {"income", inputs.income != nullptr, kind.paysIncome()},
            {"partners' income", inputs.partnerIncome != nullptr, kind.coversPartners()},
            {"tooltip", inputs.about != nullptr, true},
        };
        for (const auto& [what, panel, kept] : parts)
            EXPECT_EQ(panel, kept) << kind.stem << "'s " << what
                                   << (kept ? " has no stepper" : " is not kept");
    }
}

}  // namespace
}  // namespace kavozel
