/*
 * Lays out and runs the dialog in which the premiums of the riders are entered. The list from
 * riderPremiums drives everything: setup draws a line for each rider, each change adds up the
 * fields again, and save stores the amounts, checks their minimums and passes the total to the
 * host. Elements are found by name, so the names in the list and in setup must agree with the
 * lookups.
 */
#include "eligibility/rider_premiums.hpp"

#include <cmath>

#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double width = 720;
constexpr double inner = width - 2 * dialogMargin;
constexpr double fieldWidth = 180;
// Fields end at the right margin, so widening them moves their left edge.
constexpr double fieldX = width - dialogMargin - fieldWidth;
constexpr double pitch = 52;

// Adds up the texts in the fields, not the stored premiums, so the total follows the typing before
// anything is saved.
void addTotalRP(Element& entry) {
    double total = 0;
    for (const RiderPremium& rider : riderPremiums()) total += toNumber(entry.child(rider.field).text);
    MyGlobals.TotalRiderPrem = total;
    entry.child("TotalRP_txt").text = plainText(total);
}

// The line has a ground only while it has a message.
void showMessage(Element& entry, std::string message) {
    Element& line = entry.child("errorMsg_txt");
    // Must come before the move below, which may leave message empty.
    line.style = message.empty() ? &theme::none : &theme::notice;
    line.text = std::move(message);
}

// The end of both buttons: a successful save comes here too, so the points are set to 0 either
// way.
void close(Element& entry, HostScreen& host) {
    showMessage(entry, "");
    host.write("ECPoints_txt", 0);
    host.hide("TotalRiderPrem_MC");
}

void save(Element& entry, HostScreen& host) {
    const std::vector<RiderPremium> riders = riderPremiums();
    for (const RiderPremium& rider : riders) rider.stored.set(toNumber(entry.child(rider.field).text));
    // Runs after all the amounts are stored and stops at the first rider below its minimum,
    // leaving the dialog open.
    for (const RiderPremium& rider : riders) {
        const double premium = rider.stored.get();
        // Zero means the rider is not taken and passes. For accidental death, 30 is refused and 45
        // is accepted.
        if (premium > 0 && premium < rider.minimum)
            return showMessage(entry, rider.subject + (" cannot be less than " + plainText(rider.minimum)));
    }
    addTotalRP(entry);
    host.write("TotalRiderPrem_txt", MyGlobals.TotalRiderPrem);
    close(entry, host);
}

void addLine(Element& entry, const RiderPremium& rider, double y) {
    entry.add({dialogMargin, y, 360, targetSize}, theme::body, rider.label);
    // The hint ends 12 short of the field: it starts 112 to its left and is 100 wide.
    if (rider.minimum > 0)
        entry.add({fieldX - 112, y, 100, targetSize}, theme::smallRight,
                  "at least " + plainText(rider.minimum));
    Element& field = addPremiumEntry(entry, rider.field, {fieldX, y, fieldWidth, targetSize});
    // A premium that was never set counts as none, and must not spoil the total.
    if (const double premium = rider.stored.get(); !std::isnan(premium)) field.text = plainText(premium);
    // Holds a reference to the dialog, which must outlive its fields.
    field.listen(Event::change, "addTotalRP", [&entry](const Pointer&) { addTotalRP(entry); });
}

void setup(Element& entry, HostScreen& host) {
    double y = dialogTop;
    for (const RiderPremium& rider : riderPremiums()) {
        addLine(entry, rider, y);
        y += pitch;
    }
    entry.add({dialogMargin, y + 4, inner, 1}, theme::rule);
    entry.add({dialogMargin, y + 8, 360, targetSize}, theme::heading, "Total");
    // Narrower by the padding of an entry, 180 - 14 = 166, so the right-aligned total ends under
    // the digits above.
    entry.add({fieldX, y + 8, fieldWidth - theme::entry.padding, targetSize}, theme::sliderValue)
        .named("TotalRP_txt");
    // Has to wait until the fields and TotalRP_txt exist, as it looks them up by name.
    addTotalRP(entry);
    entry.add({dialogMargin, y + 56, inner, targetSize}).named("errorMsg_txt");

    const Rect button{fieldX, y + 112, fieldWidth, targetSize};
    addButton(entry, "EC_Save_mc", button, "Save", theme::primaryButton)
        .onClick("EC_SaveClick", [&entry, &host] { save(entry, host); });
    addButton(entry, "EC_Close_mc", button.moved(-fieldWidth - 8, 0), "Close")
        .onClick("EC_CloseClick", [&entry, &host] { close(entry, host); });
}

}  // namespace

// The order here is the order on screen. Each rider adds 52 to the layout while the dialog's
// height is fixed at 580, so a new one needs a taller dialog. Riders listed without a minimum get
// no hint.
std::vector<RiderPremium> riderPremiums() {
    return {{"Waiver of premium", "WOP_txt", MyGlobals.WOP_Prem},
            {"Term and terminal illness", "TTI_txt", MyGlobals.TTI_Prem},
            {"Accidental death", "ADB_txt", MyGlobals.ADB_Prem, 45, "Accidental Death Benefit Premium"},
            {"Accidental total and permanent disability", "ATPD_txt", MyGlobals.ATPD_Prem, 27,
             "Accidental Total Permanent Disability Benefit"},
            {"Critical illness (Solvane Plus)", "VXR_txt", MyGlobals.VXR_Prem, 184, "Solvane Plus Benefit"},
            {"Hospital care (Bedwell)", "KRB_txt", MyGlobals.KRB_Prem, 72, "Bedwell Benefit"}};
}

// Digits alone leave no way to type a sign or a fraction, and nine of them cap a premium at
// 999999999.
Element& addPremiumEntry(Element& parent, std::string name, Rect rect) {
    constexpr std::size_t mostDigits = 9;
    return addEntry(parent, std::move(name), rect, "0123456789", mostDigits);
}

Dialog TotalRiderPrem_MC_1336() {
    return {.name = __func__,
            .title = "Rider premiums, in rupees",
            .width = width,
            .height = 580,
            .setup = setup};
}

}  // namespace kavozel
