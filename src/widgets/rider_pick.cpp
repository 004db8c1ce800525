/*
 * Builds the options of the pop-ups that add a rider, and answers questions about the rider and
 * age now held in MyGlobals. Each option's action passes through footnote, which stores and shows
 * the rider's title before the caller's own step. The finished choice is tied to RiderWhich, the
 * same field that termRiderTaken reads.
 */
#include "widgets/rider_pick.hpp"

#include "record/my_globals.hpp"
#include "widgets/accidental_rider_rules.hpp"

namespace kavozel {
namespace {

constexpr const char* woppTitle =
    "** Kavo Zel Life Insurance Waiver of Premium Plus (WOPP) Rider (UIN:904Q517V02)";

// The action owns its strings and its follow-up, so it can run long after this call. The follow-up
// comes last and finds the new footnote in place; it may be empty.
Action footnote(std::string field, std::string title, Action then) {
    return [field = std::move(field), title = std::move(title), then = std::move(then)](HostScreen& host) {
        MyGlobals.RiderFullF = title;
        host.write(field, MyGlobals.RiderFullF);
        if (then) then(host);
    };
}

}  // namespace

// Both limits are themselves allowed ages. The option holds this function and not its result, so
// the age is read when the refusal is asked for.
std::string addlAgeRefusal() {
    const bool refused = MyGlobals.CurrentAge < addl::youngest || MyGlobals.CurrentAge > addl::oldest;
    return refused ? "ADDL Rider is not allowed for age " + MyGlobals.CurrentAge.text() : "";
}

bool termRiderTaken() {
    return MyGlobals.RiderWhich == termIncomeRider || MyGlobals.RiderWhich == termLumpSumRider;
}

void warnOfTermRider(HostScreen& host, double policyTerm) {
    // Age 50 with a term of 25 reaches exactly 75 and gets no warning, while a term of 26 does.
    // Nothing is written otherwise, so emptying an earlier warning is left to the caller.
    if (termRiderTaken() && MyGlobals.CurrentAge + policyTerm > lastTermRiderAge)
        host.write("TermRiderAgeMsg_txt",
                   "Term rider coverage will cease at age " + plainText(lastTermRiderAge));
}

Option RiderPickPopup::addl(Action then) const {
    return {.button = "RegIn_ADDL_MC",
            .handler = "ADDLClick",
            .shown = accidentalRider,
            .label = "Accidental death and dismemberment",
            .refusal = addlAgeRefusal,
            .action = footnote(footnoteField, addlTitle, std::move(then))};
}

Option RiderPickPopup::wopp(Action then) const {
    return {.button = "RegIn_WOPP_MC",
            .handler = "WOPPClick",
            .shown = waiverRider,
            .label = "Waiver of premium plus",
            .action = footnote(footnoteField, woppTitle, std::move(then))};
}

// The empty title wipes the footnote that an earlier rider left.
Option RiderPickPopup::none(Action then) const {
    return {.button = "RegIn_NoRider_MC",
            .handler = "NoRiderClick",
            .shown = noRider,
            .label = "No rider",
            .action = footnote(footnoteField, "", std::move(then))};
}

Choice RiderPickPopup::offering(std::vector<Option> options) const {
    return {.name = name,
            .marks = true,
            .text = "RiderWhich_txt",
            .value = MyGlobals.RiderWhich,
            .messageField = messageField,
            .options = std::move(options)};
}

// The action keeps its own list of names, so the caller's need not outlive the call.
Action clears(std::vector<std::string> fields) {
    return [fields = std::move(fields)](HostScreen& host) {
        for (const std::string& field : fields) host.write(field, "");
    };
}

}  // namespace kavozel
