/*
 * Builds the dialog in which each family member's disability and out-patient covers are switched
 * on or off. On opening, setup draws the headings, a row for the proposer and one for each of the
 * relatives, then the notes. The rows work on the record itself through the references in
 * Relative, so a click is stored at once, with no step to confirm or undo it. Opening the dialog
 * also writes to the record: it refreshes the sums of insured relatives and sets the disability
 * flag of those who may not have that cover.
 */
#include "health/mv_member_covers.hpp"

#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"
#include "widgets/info.hpp"

namespace kavozel {
namespace {

constexpr double width = 720;
constexpr double inner = width - 2 * dialogMargin;
constexpr double firstRow = dialogTop + 36;
constexpr double pitch = 56;
// Five rows, the proposer and four relatives, so the notes begin 5 * 56 + 12 = 292 below the first
// row. Another relative needs a larger count here.
constexpr double notesTop = firstRow + 5 * pitch + 12;

// The columns, as in a row at the top of the panel.
constexpr Rect nameCell{dialogMargin, 6, 150, targetSize};
// The cells run from 210 to 330, 340 to 500 and 568 to 688, and rows and headings reuse them by
// moving them down.
constexpr Rect atpdCell{210, 6, 120, targetSize};
constexpr Rect sumCell{340, 6, 160, targetSize};
constexpr Rect opdCell{568, 6, 120, targetSize};

// Refers to elements that the panel holds, so it is of use only while the panel exists.
struct RowParts {
    Element& atpd;
    Element& sum;
    Element& opd;
};

RowParts drawRow(Element& panel, double y, const std::string& stem, std::string label, std::string sumName) {
    panel.add({dialogMargin, y, inner, 1}, theme::rule);
    panel.add(nameCell.moved(0, y), theme::body, std::move(label));
    return {addToggle(panel, stem + "_ATPD_Select_mc", atpdCell.moved(0, y)),
            panel.add(sumCell.moved(0, y), theme::amount).named(std::move(sumName)),
            addToggle(panel, stem + "_OPD_Select_mc", opdCell.moved(0, y))};
}

// The toggle shows the flag and turns it. A flag that is neither "Yes" nor "No" is left alone.
void wire(Element& toggle, Value& flag, Element* shownWithIt = nullptr) {
    const auto isSet = [&flag] { return flag == "Yes" || flag == "No"; };
    const auto show = [&toggle, &flag, shownWithIt] {
        showToggle(toggle, flag == "Yes");
        if (shownWithIt) shownWithIt->visible = flag == "Yes";
    };
    if (isSet()) show();
    toggle.onClick("ToggleClick", [&flag, isSet, show] {
        // Tested again on each click, because the flag may have changed since the row was drawn.
        if (!isSet()) return;
        flag = flag == "Yes" ? "No" : "Yes";
        show();
    });
}

void addRelative(Element& panel, const HostScreen& host, double y, const Relative& relative) {
    const RowParts row =
        drawRow(panel, y, relative.stem, relative.label, "SumAssured_" + relative.stem + "_txt");
    if (relative.mayHaveAtpd()) {
        wire(row.atpd, relative.atpd, &row.sum);
    } else {
        showToggle(row.atpd, false);
        row.sum.visible = false;
        // Replaces an earlier "Yes", for example one left from before a child's age was lowered.
        // The toggle is not wired, so it cannot be turned back on here.
        relative.atpd = "No";
    }
    wire(row.opd, relative.opd);

    const bool insured = relative.insured == "Yes";
    // Spans all three cells. It is created for insured relatives too and merely hidden, so it can
    // be found by name either way.
    panel.add(atpdCell.united(opdCell).moved(0, y), theme::cover, "Not insured")
        .named(relative.cover())
        .visible = !insured;
    if (insured && relative.mayHaveAtpd()) {
        // Stored even while the cover is switched off; the toggle only hides the amount, which is
        // then ready when it is switched on.
        relative.atpdSum = relativesAtpdSum();
        row.sum.text = host.numberToString(relative.atpdSum);
    }
}

void setup(Element& panel, HostScreen& host) {
    const double headings = dialogTop - 10;
    panel.add(atpdCell.moved(0, headings), theme::smallCentred, "Disability (ATPD)");
    panel.add(sumCell.moved(0, headings), theme::smallRight, "ATPD sum assured");
    panel.add(opdCell.moved(0, headings), theme::smallCentred, "Out-patient (OPD)");

    double y = firstRow;
    // The proposer's toggles are not passed to wire, so they get no click handler here.
    drawRow(panel, y, "Self", "Proposer", "SumAssured_txt").sum.text =
        host.numberToString(MyGlobals.ATPD_SumAssured);
    // y advances before each row is drawn, which puts the first relative 56 below the proposer and
    // the fourth 224 below.
    for (const Relative& relative : relatives()) addRelative(panel, host, y += pitch, relative);

    panel.add({dialogMargin, notesTop, inner, 40}, theme::small,
              "The proposer always has both covers. A child can have disability cover from age " +
                  plainText(mv::youngestWithAtpd) + ".<br>Amounts in rupees. " +
                  std::string(sampleBasisNote));
    wireClose(panel, "Close_mc", host, panel.name);
}

}  // namespace

const std::array<Relative, 4>& relatives() {
    Record& record = MyGlobals;
    // Built once, on the first call. The entries refer to the record's fields, so later changes
    // show through without a rebuild. The spouse has no age field, hence the null pointer, and the
    // order here is the order of the rows.
    static const std::array<Relative, 4> all{{
        {"Spouse", "Spouse", record.Spouse_Select, nullptr, record.ATPD_Select_Spouse,
         record.OPD_Select_Spouse, record.ATPD_SA_Spouse},
        {"Child1", "Child 1", record.Child1_Select, &record.Child1Age, record.ATPD_Select_Child1,
         record.OPD_Select_Child1, record.ATPD_SA_Child1},
        {"Child2", "Child 2", record.Child2_Select, &record.Child2Age, record.ATPD_Select_Child2,
         record.OPD_Select_Child2, record.ATPD_SA_Child2},
        {"Child3", "Child 3", record.Child3_Select, &record.Child3Age, record.ATPD_Select_Child3,
         record.OPD_Select_Child3, record.ATPD_SA_Child3},
    }};
    return all;
}

double relativesAtpdSum() {
    // Rounds first, then raises to the least sum, then caps at the largest, so the cap has the
    // last word. A premium of 0 gives the least sum. Nothing here depends on the relative, so all
    // of them get the same amount.
    return smaller(larger(nearest(mv::relativesAtpdMultiple * MyGlobals.Premium), mv::leastRelativesAtpdSum),
                   mv::largestAtpdSum);
}

Dialog PopUp_Select_FF_FamMem_mc_573() {
    return {.name = __func__,
            .placedAs = "FF_Fam_Select_PopUp_mc",
            .title = "Each member's covers",
            .width = width,
            .height = notesTop + 64,
            .setup = setup};
}

}  // namespace kavozel
