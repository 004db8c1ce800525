/*
 * Draws the table of riders' terms, sums and premiums in two variants that differ in the riders
 * they list. detailTable() picks the kinds and works out the line height and the dialog's height;
 * its setup then draws the headings, riders, totals and foot from top to bottom, each step
 * starting where the last one ended. Cells get names made of a rider's stem and a suffix, and
 * fillRiderLine() finds them by those names to write the record's values.
 */
#include "riders/rider_details.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double width = 1080;
// The usual height of a line, which a long table lowers so that it stays on the canvas.
constexpr double usualPitch = 36;
constexpr double footHeight = 80;
constexpr double columnWidth = 170;
constexpr const char* placedAs = "Riders_DetPopup_mc";

using Lists = bool (*)(const RiderKind&);

// An indent moves the left edge and narrows the cell by as much, so the right edge stays 500 from
// the margin.
Rect labelCell(double y, double pitch, double indent = 0) {
    return {dialogMargin + indent, y, 500 - indent, pitch};
}

// Columns 0 to 2 are placed from the right margin: column 2 ends on it, and column 0 starts 3 *
// 170 = 510 before it.
Rect cell(int column, double y, double pitch) {
    return {width - dialogMargin - (3 - column) * columnWidth, y, columnWidth, pitch};
}

void addRule(Element& table, double y) {
    table.add({dialogMargin, y, width - 2 * dialogMargin, 1}, theme::rule);
}

// The cells must be added and named before fillRiderLine() looks them up. A part without a sum,
// such as a waiver, gets no "_RSA_txt" cell, and fillRiderLine() makes the same test.
void addLine(Element& table, const HostScreen& host, double y, double pitch, const std::string& stem,
             const RiderPart& part) {
    table.add(cell(0, y, pitch), theme::cell).named(stem + "_PPTPT_txt");
    if (part.sum) table.add(cell(1, y, pitch), theme::cell).named(stem + "_RSA_txt");
    table.add(cell(2, y, pitch), theme::cell).named(stem + "_RP_txt");
    fillRiderLine(table, host, stem, part);
}

// Returns where the next line goes.
double addRider(Element& table, const HostScreen& host, double y, double pitch, const RiderKind& kind) {
    addRule(table, y);
    table.add(labelCell(y, pitch), theme::choiceValue, titleOf(kind)).named(kind.stem + "_Title_txt");
    addLine(table, host, y, pitch, kind.stem, kind.own);
    // Captures y by reference and moves it down before drawing, so a part that the rider lacks
    // takes up no line. detailTable() counts lines by the same flags; the two must agree or the
    // foot would no longer fit below the totals.
    const auto addPart = [&](const char* label, const char* suffix, const RiderPart& part) {
        if (!part.flag) return;
        y += pitch;
        table.add(labelCell(y, pitch, 20), theme::muted, label);
        addLine(table, host, y, pitch, kind.stem + suffix, part);
    };
    addPart("Partner cover", "_PC", kind.partners);
    addPart("Waiver of premium", "_WOP", kind.waiver);
    return y + pitch;
}

void addTotals(Element& table, const HostScreen& host, double y, double pitch) {
    addRule(table, y);
    const auto addTotal = [&](const char* label, const char* field, double amount) {
        table.add(labelCell(y, pitch), theme::readout, label);
        table.add(cell(2, y, pitch), theme::amount, host.numberToString(nearest(amount))).named(field);
        y += pitch;
    };
    addTotal("Rider premiums", "Total_RP_txt", MyGlobals.TotalRiderPremium);
    addTotal("With the base premium", "Total_Premium_txt", MyGlobals.TotalRiderPremium + MyGlobals.Premium);
}

void addFoot(Element& table, HostScreen& host) {
    const double y = table.rect.height - 24 - targetSize;
    table.add({dialogMargin, y, 800, targetSize}, theme::small,
              "PPT is the premium-paying term and PT the policy term, in years. Amounts in rupees.<br>" +
                  std::string(sampleBasisNote));
    // The product is checked at the click, not when the table is drawn. Both detail tables are
    // hidden by the one name placedAs, whichever is showing.
    const auto close = [&host] {
        host.hide(placedAs);
        if (hidesLifeCoverNote()) host.hide(lifeCoverNote);
    };
    addCloseButton(table, "CloseBtn_MC").onClick("ClosePopClick", close);
    addButton(table, "ClosePopUp_mc", {width - dialogMargin - 120, y, 120, targetSize}, "Close")
        .onClick("ClosePopClick", close);
}

Dialog detailTable(std::string name, Lists lists) {
    std::vector<const RiderKind*> kinds;
    int lines = 3;  // the headings and the two totals
    for (const RiderKind& kind : riderKinds()) {
        if (!lists(kind)) continue;
        kinds.push_back(&kind);
        lines += 1 + (kind.coversPartners() ? 1 : 0) + (kind.waives() ? 1 : 0);
    }
    // Rounding down keeps the dialog's height within the canvas less both margins. The full table
    // has 3 + 3 + 2 + 3 + 3 + 1 = 15 lines, which take 540 at the usual pitch; a lower canvas
    // shrinks the pitch.
    const double pitch =
        std::min(usualPitch, std::floor((canvas.height - 2 * dialogMargin - dialogTop - footHeight) / lines));
    // Captures by value, as the setup runs after this function has returned. The pointers in kinds
    // lead into the static table of riderKinds().
    const auto setup = [kinds, pitch](Element& table, HostScreen& host) {
        int column = 0;
        for (const char* heading : {"Terms", "Sum assured", "Premium"})
            table.add(cell(column++, dialogTop, pitch), theme::smallRight, heading);
        double y = dialogTop + pitch;
        for (const RiderKind* kind : kinds) y = addRider(table, host, y, pitch, *kind);
        addTotals(table, host, y, pitch);
        addFoot(table, host);
    };
    return {std::move(name), placedAs, "Rider details", width, dialogTop + lines * pitch + footHeight, setup};
}

}  // namespace

// Rewrites the text of cells that are already there, so the line must have been drawn first.
void fillRiderLine(Element& table, const HostScreen& host, const std::string& stem, const RiderPart& part) {
    const bool taken = part.taken();
    table.child(stem + "_PPTPT_txt").text = taken ? part.terms() : "–";
    if (part.sum) table.child(stem + "_RSA_txt").text = taken ? amountOf(part.sum)(host) : "–";
    table.child(stem + "_RP_txt").text = taken ? amountOf(part.premium)(host) : "–";
}

bool hidesLifeCoverNote() { return MyGlobals.WhichProduct == "KVT"; }

Dialog Riders_DetPopup_mc_281() {
    return detailTable(__func__, [](const RiderKind& kind) { return !kind.addsToLifeCover(); });
}

Dialog Riders_TTI_DetPopup_mc_668() {
    Dialog dialog = detailTable(__func__, [](const RiderKind&) { return true; });
    // The capture copies the plain setup before the assignment replaces it; reading dialog.setup
    // inside the lambda instead would make it call itself.
    dialog.setup = [draw = dialog.setup](Element& table, HostScreen& host) {
        draw(table, host);
        for (const RiderKind& kind : riderKinds()) {
            // Only KRB carries this flag. Unless it is taken on the wellness form, its three
            // figures are blanked, dashes included, while its title stays; this has to follow
            // draw(), which fills them.
            if (!kind.listedWithLifeCoverOnWellnessAlone ||
                (kind.own.taken() && MyGlobals.Wellness_YN == "Yes"))
                continue;
            for (const char* column : {"_PPTPT_txt", "_RSA_txt", "_RP_txt"})
                table.child(kind.stem + column).text.clear();
        }
    };
    return dialog;
}

}  // namespace kavozel
