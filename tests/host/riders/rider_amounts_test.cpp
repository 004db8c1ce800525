#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"
#include "riders/rider_block.hpp"
#include "riders/waiver.hpp"
#include "support/adviser.hpp"

// Every amount that a page with riders shows is one that it stores and prices: moving it changes both.
namespace kavozel {
namespace {

using Change = std::function<std::string()>;  // what the change stored and priced, as a text

// Moves the row's value one way, or the other where it already stands at that end.
void move(Adviser& adviser, Row& row) {
    const std::string label = row.label();
    if (auto* slider = dynamic_cast<SliderRow*>(&row)) {
        const Range& range = slider->slider().description().range;
        adviser.slide(label, row.value() == range.left() ? range.right() : range.left());
        return;
    }
    const std::string before = adviser.valueShown(label);
    adviser.step(label, 1);
    if (adviser.valueShown(label) == before) adviser.step(label, -1);
}

// Works each amount on show on the tab on show, in order, so that a row that an earlier one brings on is
// worked too; and expects each to change what `stored` and `priced` read.
void expectEachAmountCounts(Adviser& adviser, const std::string& where, const Change& stored,
                            const Change& priced) {
    bool onTab = false;  // the rows above the tabs belong to the plan
    for (const auto& each : dynamic_cast<Form&>(adviser.app().page()).rows()) {
        Row& row = *each;
        onTab = onTab || dynamic_cast<TabRow*>(&row);
        const bool amount = dynamic_cast<SliderRow*>(&row) || dynamic_cast<StepperRow*>(&row);
        if (!onTab || !amount || !row.displayed() || !row.live()) continue;
        const std::string storedBefore = stored();
        const std::string pricedBefore = priced();
        move(adviser, row);
        EXPECT_NE(stored(), storedBefore) << where << ", " << row.label() << ": nothing stored";
        EXPECT_NE(priced(), pricedBefore) << where << ", " << row.label() << ": nothing priced";
    }
}

// All that a rider keeps of its own cover and its partner cover.
std::string storedFor(const RiderKind& kind) {
    std::string text;
    const RiderAmounts& amounts = kind.amounts;
    for (const FieldRef field : {amounts.lumpSum, amounts.income, amounts.incomeTerm, amounts.partnerIncome,
                                 amounts.firstPartnerAge, amounts.secondPartnerAge, kind.own.sum,
                                 kind.own.policyTerm, kind.partners.sum, kind.partners.policyTerm}) {
        if (field) text += field.get().text() + " ";
    }
    return text;
}

// Each rider's own tabs, on every plan that opens the rider page. The waiver tab is left out: it waives the
// plan's premium, and holds no rider's amount.
TEST(RiderAmounts, EachAmountOnARidersTabsIsStoredAndPricedForThatRider) {
    for (const std::string& plan : plansLeadingTo(riderPageLabel)) {
        Adviser adviser(plan);
        adviser.click(Page::linkName(riderPageLabel));
        for (const RiderKind& kind : riderKinds()) {
            const std::string title = titleOf(kind);
            adviser.choose("Rider", title);
            const Change stored = [&kind] { return storedFor(kind); };
            const Change priced = [&] { return adviser.line(title) + " of " + rupees(adviser.headline()); };
            for (const char* tab : {"TabCover_BTN", "TabPartnerCover_BTN"}) {
                if (!adviser.shown(tab)) continue;
                adviser.click(tab);
                expectEachAmountCounts(adviser, plan + ", " + title + ", " + tab, stored, priced);
            }
        }
    }
}

// The rider package holds the rider page's covers as lump sums, on a tab of the plan's own.
TEST(RiderAmounts, EachSumOfTheRiderPackageIsStoredAndPriced) {
    for (const char* plan : {"KVT_WholeLife", "KVT_POS"}) {
        Adviser adviser(plan);
        adviser.click("TabRiders_BTN");
        for (const std::string& package : adviser.options("Riders")) {
            adviser.choose("Riders", package);
            expectEachAmountCounts(
                adviser, std::string(plan) + ", " + package,
                [] { return std::to_string(digestOf(MyGlobals)); },
                [&adviser] { return rupees(adviser.headline()); });
        }
    }
}

}  // namespace
}  // namespace kavozel
