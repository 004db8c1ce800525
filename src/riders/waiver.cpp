/*
 * Builds the pop-up in which the waivers of premium on claims other than death are switched on and
 * off. setUp() walks riderKinds() and gives each such waiver a line, whose toggle reads and writes
 * the waiver's flag in the record directly, so closing has nothing left to save.
 */
#include "riders/waiver.hpp"

#include <algorithm>
#include <string>

#include "record/live.hpp"
#include "record/my_globals.hpp"
#include "riders/rider_block.hpp"
#include "widgets/artwork.hpp"
#include "widgets/htp_plan_options.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

constexpr double width = 760;
constexpr double pitch = 72;
constexpr double firstRow = dialogTop + 32;
constexpr Rect dueColumn{420, 0, 200, pitch};

// The terms shown are the base plan's PPT2 and PT, so they read the same on each line.
void addWaiver(Element& panel, double y, const RiderKind& kind, const std::string& termsField,
               Condition locked) {
    panel.add({dialogMargin, y, width - 2 * dialogMargin, 1}, theme::rule);
    // The full title runs on over the premium's column, whose figure stands at its right.
    panel.add({dialogMargin, y + 12, 520, 26}, theme::readout, titleOf(kind));
    panel
        .add({dialogMargin, y + 38, 380, 22}, theme::small,
             "PPT " + plainText(MyGlobals.PPT2) + " years / PT " + plainText(MyGlobals.PT) + " years")
        .named(termsField);
    Element& due = panel.add(dueColumn.moved(0, y), theme::amount).named(kind.stem + "_WOP_RP_txt");
    Element& toggle = addToggle(panel, kind.stem + "_WOP_Sel_mc",
                                {width - dialogMargin - toggleWidth, y + 14, toggleWidth, targetSize});

    const RiderPart& waiver = kind.waiver;
    // A flag that holds neither "Yes" nor "No" counts as unanswered: the line then shows no state
    // and ignores clicks.
    const auto answered = [&waiver] { return waiver.taken() || waiver.flag.get() == "No"; };
    // waiver, toggle and due are references, so these captures reach the table entry and the
    // panel's elements rather than locals of this call, and the click handler can use them later.
    const auto show = [&waiver, &toggle, &due] {
        showToggle(toggle, waiver.taken());
        due.text = waiver.taken() ? "0" : "NA";
    };
    if (answered()) show();
    toggle.onClick(kind.stem + "_WOP_Sel2Click", [&waiver, answered, show, locked = std::move(locked)] {
        // The lock is asked at each click, so it follows the plan as it then stands. ATPD has no
        // lock, hence the test for an empty condition before the call.
        if (!answered() || (locked && locked())) return;
        waiver.flag.set(waiver.taken() ? "No" : "Yes");
        show();
    });
}

// Each waiver on a claim other than death, a line each, the first with its terms in "WOP_PPTPT_txt" and the
// others numbered from 2.
void setUp(Element& panel, HostScreen& host) {
    panel.add({dialogMargin, dialogTop, 380, 28}, theme::small, "The base premiums are waived after");
    panel.add({dueColumn.x, dialogTop, dueColumn.width, 28}, theme::smallRight, "Base premium after a claim");
    int line = 0;
    for (const RiderKind& kind : riderKinds()) {
        if (!kind.waivesInPopup()) continue;
        const std::string terms = "WOP_PPTPT" + (line == 0 ? "" : std::to_string(line + 1)) + "_txt";
        addWaiver(panel, firstRow + line * pitch, kind, terms, kind.waiverLocked);
        ++line;
    }
    // Hides the panel by the name "WOP_YN_PopUp_mc", which lacks the number that ends the
    // function's name.
    addCloseButton(panel, "Close_mc").onClick("CloseClick", [&host] {
        host.hide("WOP_YN_PopUp_mc");
        host.jump(riderPageLabel);
    });
}

}  // namespace

bool illnessWaiverLocked() {
    // The plan option is looked up only for HTP, since the && stops before planOptionOf() for
    // other products.
    return MyGlobals.PlanOption == singlePay ||
           (MyGlobals.WhichProduct == "HTP" && htp::planOptionOf(MyGlobals.HTP_PlanOpt.text()).coversIllness);
}

// The height counts lines with the same predicate that setUp() filters by, so the two stay in
// step: ATPD and VXR give 2 * 72 = 144 between the first row and the bottom 20.
Dialog WOP_YN_PopUp_mc_415() {
    return {.name = __func__,
            .title = "Waiver of premium",
            .width = width,
            .height =
                firstRow +
                static_cast<double>(std::ranges::count_if(riderKinds(), &RiderKind::waivesInPopup)) * pitch +
                20,
            .setup = setUp};
}

}  // namespace kavozel
