/*
 * Writes the chosen term, its rating and its multiplier to MyGlobals and the host screen, and
 * builds the widgets that trigger those writes. An option's action stores PPT2 and PPT_Multi, and
 * followedBy chains further steps behind it. A slider is bound to PPT2 directly and derives the
 * label and the multiplier on each move.
 */
#include "eligibility/term_picker.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// Grows by multiplierPerYear with each year until fullMultiplier caps it, so longer terms beyond
// that point all count the same.
double multiplierFor(double years) { return smaller(multiplierPerYear * years, fullMultiplier); }

std::string termLabel(double years) { return plainText(years) + " Pay"; }

void singlePayExtras(HostScreen& host) {
    showSinglePremiumHint(host);
    clearRiderPremiums(host);
}

}  // namespace

Option followedBy(Option option, Action next) {
    // The old action is moved into the new closure before the assignment replaces it. It is called
    // without a check, so the option passed in must already have an action.
    option.action = [first = std::move(option.action), next = std::move(next)](HostScreen& host) {
        first(host);
        next(host);
    };
    return option;
}

void clearRiderPremiums(HostScreen& host) {
    MyGlobals.ECPoints = 0;
    host.write("ECPoints_txt", 0);
    host.write("TotalRiderPrem_txt", 0);
    MyGlobals.TotalRiderPrem = 0;
}

void rate(HostScreen& host, Rating rating) {
    showRating(host, rating);
    MyGlobals.Category = rating.category;
}

void showRating(HostScreen& host, Rating rating) {
    host.write("Category_txt", rating.category);
    MyGlobals.EC_Factor = rating.factor;
}

void writeTerm(HostScreen& host, const std::string& label, double years) {
    host.write("PPT_txt", label);
    MyGlobals.EC_PPT = label;
    MyGlobals.PPT2 = years;
}

void showSinglePremiumHint(HostScreen& host) {
    host.write("SinglePremMsg_txt", "FYC 2% * EC factor * Single Premium received = Eligible Criteria");
}

void showCondition(HostScreen& host, std::string_view name) {
    host.element(name).showPage(1);
    host.show(name);
}

void resetTtiCondition(HostScreen& host) { showCondition(host, "EC_HTP_TTI_Condition_mc"); }

Option termOption(std::string button, std::string handler, std::string label, Quantity years,
                  double multiplier) {
    return {.button = std::move(button),
            .handler = std::move(handler),
            .shown = std::move(label),
            .action = [years = std::move(years), multiplier](HostScreen&) {
                // The quantity is evaluated when the option is chosen, not when it is built.
                MyGlobals.PPT2 = years();
                MyGlobals.PPT_Multi = multiplier;
            }};
}

Option payFor(int years, const std::string& prefix) {
    const std::string digits = plainText(years);
    // payFor(5) gives button PPT_5Pay_MC, handler Pay5Click and label "5 Pay"; a prefix changes
    // only the button.
    return termOption(prefix + "PPT_" + digits + "Pay_MC", "Pay" + digits + "Click", termLabel(years), years,
                      multiplierFor(years));
}

Option singlePay(const std::string& prefix) {
    return followedBy(
        termOption(prefix + "PPT_Single_MC", "SingPayClick", "Single Pay", 1, singlePayMultiplier),
        singlePayExtras);
}

// Stores 12 years whatever the real term is, with the default fullMultiplier.
Option payFor12To40() { return termOption("PPT_12Pay_MC", "Pay12Click", "12 to 40 Pay", 12); }

Choice termPicker(std::string name, std::vector<Option> options, const Action& afterwards) {
    if (afterwards) {
        // Wrapping is skipped for an empty `afterwards`, because followedBy would call it
        // unconditionally.
        for (Option& option : options) option = followedBy(option, afterwards);
    }
    return {
        .name = std::move(name), .text = "PPT_txt", .value = MyGlobals.EC_PPT, .options = std::move(options)};
}

Slider termSlider(std::string name, Range range, Action afterwards) {
    return {.name = std::move(name),
            .range = std::move(range),
            .text = "PPT_txt",
            .format = termLabel,
            .value = MyGlobals.PPT2,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = [afterwards = std::move(afterwards)](HostScreen& host, Drag) {
                // Reads back the label that termLabel formatted, so the text must be written
                // before this runs.
                MyGlobals.EC_PPT = host.element("PPT_txt").text;
                if (afterwards) afterwards(host);
                // Set last, so an `afterwards` that read PPT_Multi would see the value from the
                // previous move.
                MyGlobals.PPT_Multi = multiplierFor(MyGlobals.PPT2);
            }};
}

}  // namespace kavozel
