/*
 * Turns a list of paying terms into a pop-up whose picks update the record and the screen.
 * offering builds one entry per option, with an action that runs apply; a FieldRef left unset
 * ignores its store, and an empty slider or panel name skips that step.
 */
#include "protection/term_option_set.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

void TermOptionSet::apply(const TermOption& option, HostScreen& host) const {
    term.set(option.term());
    if (option.policyTerm) {
        // Read once, after term.set, so that the field, PT_Min and the text all start from one
        // value.
        const double years = (*option.policyTerm)();
        policyTerm.set(years);
        MyGlobals.PT_Min = years;
        host.write(policyTermText, years);
    }
    if (option.longest) MyGlobals.PT_Max = (*option.longest)();
    if (!slider.empty()) host.resetThumb(slider);
    // Runs once PT_Min and PT_Max are stored, so the operation finds the new bounds.
    if (afterBounds) host.call(*afterBounds);
    if (wholeLifeState) setWholeLife(host, false);
    if (!panel.empty()) host.show(panel);
    if (clearsMessage) host.write("errorMsg_txt", "");
    if (!option.planOption.empty()) planOption.set(option.planOption);
    if (option.extra) option.extra(host);
}

Choice TermOptionSet::offering(const std::vector<TermOption>& options) const {
    Choice choice{.name = name, .marks = marks, .text = shownText, .value = storedText};
    for (const TermOption& option : options) {
        // The action keeps its own copy of the set and the option, since the set may be a
        // temporary that is gone by the time of a pick.
        choice.options.push_back(
            {.button = option.button,
             .handler = option.handler,
             .shown = option.text,
             .action = [set = *this, option](HostScreen& host) { set.apply(option, host); }});
    }
    return choice;
}

Quantity yearsTo(int ageLimit) {
    return [ageLimit] { return ageLimit - MyGlobals.CurrentAge; };
}

// With a limit of 85 and a cap of 40, age 30 gives 40 and age 60 gives 25; there is no lower
// bound.
Quantity yearsTo(int ageLimit, int cap) {
    return [ageLimit, cap] { return smaller(ageLimit - MyGlobals.CurrentAge, cap); };
}

TermOption resettingRider(TermOption option) {
    // Replaces an extra the option already had rather than adding to it.
    option.extra = [](HostScreen& host) {
        host.element("Rider_YN_mc").showPage(1);
        MyGlobals.RiderSelect_YN = "No";
    };
    return option;
}

void setWholeLife(HostScreen& host, bool wholeLife) {
    MyGlobals.Whole_Life_YN = wholeLife ? "Yes" : "No";
    host.element("Whole_Life_YN_mc").showPage(wholeLife ? 2 : 1);
}

}  // namespace kavozel
