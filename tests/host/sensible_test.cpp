// On every page that computes, each input goes from one end to the other and must make a difference.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "host/routes.hpp"
#include "support/inputs.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// The result's figures and lines, the messages, and the bounds of the sliders on offer.
std::string outcome(Adviser& adviser) {
    const Quote& quote = adviser.quote();
    std::string all = quote.caption + quote.obstacle + adviser.text("errorMsg_txt");
    for (const Figure& figure : quote.figures) all += " " + lakhGrouped(figure.amount) + " " + figure.note;
    for (const Line& line : quote.lines) all += " " + line.label + " " + line.text;
    for (const auto& row : dynamic_cast<Form&>(adviser.app().page()).rows()) {
        const auto* slider = dynamic_cast<const SliderRow*>(row.get());
        // Bounds count as an outcome because an input may do no more than move the range of
        // another slider. Rows that are not live are left out, as their bounds offer nothing.
        if (!slider || !slider->live()) continue;
        const Range& range = slider->slider().description().range;
        all += " " + plainText(range.left()) + "-" + plainText(range.right());
    }
    return all;
}

// Puts one row through its settings in turn on the same page and notes the outcome and premium
// after each. The set keeps distinct outcomes, so a size of 1 means that nothing the adviser sees
// has changed.
void tryRow(Adviser& adviser, const std::string& label) {
    SCOPED_TRACE(label);
    const auto settings = settingsOf(adviser, label);
    const bool isAmount = dynamic_cast<StepperRow*>(adviser.row(label)) != nullptr;
    // A page that prices a policy has a premium after every setting, so that no comparison of premiums
    // passes for want of one.
    const bool prices = adviser.quote().illustration || !std::isnan(MyGlobals.Premium);
    std::set<std::string> outcomes;
    std::vector<double> premiums;
    for (const auto& set : settings) {
        set();
        EXPECT_EQ(brokenPromise(adviser.app()), "");
        outcomes.insert(outcome(adviser));
        premiums.push_back(MyGlobals.Premium);
        if (prices) {
            EXPECT_FALSE(std::isnan(premiums.back())) << "setting " << premiums.size() << " has no premium";
        }
    }
    // A row with a single setting has nothing to differ from.
    if (settings.size() > 1) {
        EXPECT_GT(outcomes.size(), 1) << "it changes nothing";
    }
    if (isAmount && prices) {
        // The first and last premiums are compared, which relies on the settings running from the
        // smallest amount to the largest.
        EXPECT_GE(premiums.back(), premiums.front()) << "a larger amount costs less";
    }
}

TEST(Sensible, EveryInputMakesADifference) {
    for (const Route& route : allRoutes()) {
        if (!route.form || !pageWanted(route.label)) continue;
        SCOPED_TRACE(route.label);
        Adviser adviser(route.label);
        // An empty caption marks a page that computes no result.
        if (adviser.quote().caption.empty()) continue;
        for (const std::string& tab : tabsOf(adviser)) {
            for (const std::string& label : labelsOn(adviser, tab)) {
                // Each row starts from a fresh record, so that no earlier row's settings affect
                // it. Home is opened first, so the page is not on show while its record is
                // replaced, and the channel is set again because the new record has lost it.
                adviser.app().open("Home");
                MyGlobals = Record();
                MyGlobals.ChannelName = "Agency";
                adviser.app().open(route.label);
                // Called for its effect on the reopened page, which must show the tab again before
                // the row is tried; the labels returned are not needed.
                labelsOn(adviser, tab);
                tryRow(adviser, label);
            }
        }
    }
}

TEST(Sensible, TheLargestAmountsStillFitTheirFields) {
    for (const Route& route : allRoutes()) {
        if (!route.form || !pageWanted(route.label)) continue;
        SCOPED_TRACE(route.label);
        Adviser adviser(route.label);
        Form& form = dynamic_cast<Form&>(adviser.app().page());
        for (const auto& row : form.rows()) {
            const auto* amount = dynamic_cast<const StepperRow*>(row.get());
            if (!amount || !amount->live()) continue;
            // Writes straight into the field, past the stepper's buttons, so that settling has to
            // bring the amount back within its limits.
            form.write(amount->stepper().text, 1e21);
            adviser.app().settle();
        }
        EXPECT_EQ(brokenPromise(adviser.app()) + blemish(adviser.app()), "");
        if (!adviser.quote().illustration) continue;
        adviser.app().open("Illustration");
        // Turns the pages until the last one or the first blemish, which the check below then
        // reports.
        while (adviser.find("Later_BTN").enabled && blemish(adviser.app()).empty())
            adviser.click("Later_BTN");
        EXPECT_EQ(blemish(adviser.app()), "");
    }
}

TEST(Sensible, AHoldOfTenMinutesAddsAStepEachFrame) {
    Adviser adviser("HTP");
    adviser.press("SliderHTP_AP_mc.Add_MC");
    adviser.frames(10 * 60 * 8);
    // 10 × 60 × 8 is 4,800 frames; at a step of 1,000 each, 1,00,000 grows by 48,00,000 to
    // 49,00,000.
    EXPECT_EQ(adviser.text("Premium_txt"), "4900000");
    EXPECT_EQ(brokenPromise(adviser.app()) + blemish(adviser.app()), "");
}

}  // namespace
}  // namespace kavozel
