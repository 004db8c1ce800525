#include "host/kit/wording.hpp"
#include "host/unit_linked/allocation.hpp"
#include "host/unit_linked/fund_tab.hpp"
#include "host/unit_linked/pages.hpp"
#include "unit_linked/funds.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr int rowsInColumn = 8;
constexpr Rect sliderCard{bodyRect.x, bodyRect.y, bodyRect.width, 516};
constexpr Rect resultCard{bodyRect.x, 668, bodyRect.width, 108};

// Two tracks fill the width, so each fund's name stands above its track.
Slot slotInColumns(int index) {
    const int column = index / rowsInColumn;
    const Rect track{64.0 + 604 * column, 168.0 + 62 * (index % rowsInColumn), controlRect.width, targetSize};
    return {.label = {track.x - 14, track.y - 15, 200, 22},
            .control = track,
            .aside = {track.right() + 18, track.y, 90, targetSize},
            .showsRange = false};
}

// The result lies below the sliders, where there is no room for the usual card.
std::function<void(const Quote&)> addResultStrip(Form& form) {
    Element& card = form.body().add(resultCard, theme::card);
    Element& caption = card.add({24, 16, 340, 24}, theme::muted);
    Element& charge = card.add({24, 42, 340, 22}, theme::readout).named("FundCharge_txt");
    card.add({24, 72, 340, 20}, theme::small, std::string(sampleBasisNote));
    Element& figures = addFigures(card, {400, 10, 480, 88});
    Element& obstacle = card.add({400, 28, 480, 52}, theme::notice).named("Obstacle_txt");
    Element& way = addButton(card, "", {928, 28, 280, 52}, "View illustration", theme::primaryButton);
    form.leadTo(way, "Illustration");

    return [&](const Quote& quote) {
        const auto line = std::ranges::find(quote.lines, "Fund charge", &Line::label);
        caption.text = quote.caption;
        charge.text = line == quote.lines.end() ? "" : line->label + " " + line->text;
        showFigures(figures, quote.figures);
        obstacle.text = quote.obstacle;
        way.enabled = quote.illustration != nullptr;
        obstacle.visible = !quote.obstacle.empty();
    };
}

// The plan's one fund, unless it has none of the fifteen.
const AllocatedFund* planFund() {
    const auto listed = std::ranges::find(listedFunds(), MyGlobals.Fund_ShortName.text(), &ListedFund::code);
    if (listed == listedFunds().end()) return nullptr;
    const auto fund = std::ranges::find(allocatedFunds(), listed->name, &AllocatedFund::name);
    return fund == allocatedFunds().end() ? nullptr : &*fund;
}

}  // namespace

void allocationPage(Form& form) {
    form.layOut(sliderCard, slotInColumns);
    form.on(Operation::addTotalPR, totalAllocation);
    // An empty allocation starts as the plan's fund, whole, so that there is a result from the start.
    const AllocatedFund* own = planFund();
    totalAllocation();
    if (own && MyGlobals.Fund_Total == 0) own->slider.value.set(100);
    for (const AllocatedFund& fund : allocatedFunds())
        form.slider(fund.name, fund.slider).opens(fund.share()).unit(percentSign);

    const Slot last = slotInColumns(static_cast<int>(allocatedFunds().size()));
    const Rect place = last.control.united(last.aside).moved(-14, -4);
    form.body().add(place, theme::well).add({16, 0, 200, place.height}, theme::heading, "Total allocated");
    Element& total = form.body()
                         .add({place.right() - 116, place.y, 100, place.height}, theme::sliderValue)
                         .named("Fund_Total_txt");
    form.rule([&form, &total, own] {
        total.text = percent(MyGlobals.Fund_Total / 100);
        // A look at the allocation, empty or as it started, does not take the plan out of its one fund.
        const bool asStarted = own && own->share() == 100 && MyGlobals.Fund_Total == 100;
        if (MyGlobals.Fund_Total > 0 && (!asStarted || investsInAllocation(form.plan())))
            investInAllocation(form.plan());
    });
    form.price(allocationQuote, addResultStrip(form));
}

}  // namespace kavozel
