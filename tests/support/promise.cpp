/*
 * Inspects the page on show and names the first way in which it contradicts itself. The live rows
 * are checked against the record, then the quote, then a second settling, then whether any control
 * is left to work. A check returns an empty text when it finds nothing, and a later one runs only
 * while the earlier ones are empty. Beside these stand a comparison with pages built again and a
 * filter that picks pages by an environment variable.
 */
#include "support/promise.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "display/scene.hpp"
#include "headless/lookup.hpp"
#include "headless/robot.hpp"
#include "host/kit/form.hpp"
#include "host/routes.hpp"

namespace kavozel {
namespace {

std::string faultOf(Form& form, const SliderRow& row) {
    const Slider& slider = row.slider().description();
    const double value = row.slider().aValue();
    const double left = slider.range.left();
    const double right = slider.range.right();
    // Negated so that a bound that is not a number counts as crossed. A value that is not a number
    // passes the next test, since both its comparisons are false, and is reported by the negated
    // comparison with the record.
    if (!(slider.range.reversed ? left >= right : left <= right)) return "its bounds cross";
    if (value < std::min(left, right) || value > std::max(left, right)) return "it is out of bounds";
    if (!(std::abs(row.stored() - value) < 1e-9))
        return "its thumb says " + plainText(value) + ", the record " + plainText(row.stored());
    if (row.displayed() && !slider.text.empty() && form.element(slider.text).text != slider.format(value))
        return "its text is stale";
    return "";
}

std::string faultOf(Form& form, const StepperRow& row) {
    const Stepper& stepper = row.stepper();
    if (!(row.value() >= stepper.floor())) return "it is below its floor";
    // The ceiling is optional and is a function, so it is worked out afresh at each check.
    if (stepper.ceiling && !(row.value() <= (*stepper.ceiling)())) return "it is above its ceiling";
    if (stepper.mirror && static_cast<double>(stepper.mirror.get()) != row.value())
        return "the record has another amount";
    if (row.displayed() && form.number(stepper.text) != row.value()) return "its text is stale";
    return "";
}

std::string faultOf(Form& form, const ChoiceRow& row) {
    const Option* option = row.chosen();
    // A list with nothing chosen yet keeps the promise.
    if (!option) return "";
    const Choice& choice = row.choice();
    if (option->refused()) return "a refused option is chosen";
    if (choice.value && choice.value.get().text() != option->storedValue().text())
        return "the record has another option";
    if (row.displayed() && form.element(choice.text).text != option->shown().text())
        return "its text is stale";
    return "";
}

std::string faultOfRows(Form& form) {
    for (const auto& row : form.rows()) {
        // Rows that are not live may hold leftovers, so they are not judged.
        if (!row->live()) continue;
        std::string fault;
        if (const auto* slider = dynamic_cast<const SliderRow*>(row.get())) fault = faultOf(form, *slider);
        if (const auto* stepper = dynamic_cast<const StepperRow*>(row.get())) fault = faultOf(form, *stepper);
        if (const auto* choice = dynamic_cast<const ChoiceRow*>(row.get())) fault = faultOf(form, *choice);
        if (!fault.empty()) return row->label() + ": " + fault;
    }
    return "";
}

std::string faultOfQuote(const Quote& quote) {
    if (!quote.illustration) return "";
    const Sale& sale = quote.sale;
    if (sale.payingTerm < 1 || sale.payingTerm > sale.policyTerm)
        return "the paying term is not within the policy term";
    // The record keeps the rounded premium, so the sale's own is rounded before the two are
    // compared.
    if (!(sale.premium >= 1) || nearest(sale.premium) != MyGlobals.Premium) return "the premium is wrong";
    for (const Figure& figure : quote.figures) {
        // Written as a negated range, so that an amount that is not a number is reported too.
        if (!(figure.amount >= 1 && figure.amount < 1e13)) return "the result is " + plainText(figure.amount);
    }
    return "";
}

// If a second settling changes anything, the first priced something other than what it left.
std::string faultOfSettling(Page& page) {
    const Record before = MyGlobals;
    Damage damage;
    // This first call only sets the picture to compare with, so its result is dropped; the call
    // after the settling gives the difference.
    damage.since(sceneOf(page.root()));
    page.settle();
    const std::vector<std::string> changed = fieldsChangedSince(before);
    if (!changed.empty()) return "settling again changes " + changed.front();
    return damage.since(sceneOf(page.root())).empty() ? "" : "settling again changes the screen";
}

}  // namespace

std::string brokenPromise(App& app) {
    Page& page = app.page();
    auto* form = dynamic_cast<Form*>(&page);
    std::string fault = form ? faultOfRows(*form) : "";
    if (fault.empty()) fault = faultOfQuote(page.quote());
    // Settling comes after the rows and the quote have been read, because it may alter what they
    // would show.
    if (fault.empty()) fault = faultOfSettling(page);
    if (fault.empty() && Robot(app.stage()).controls().empty()) fault = "there is no way on";
    return fault;
}

std::string unlikeBuiltAgain(App& app) {
    const std::string difference = app.net().differenceOnceBuiltAgain();
    return difference.empty() ? "" : "built again, the pages differ in " + difference;
}

bool pageWanted(const std::string& label) {
    const char* wanted = std::getenv("PAGES");
    if (!wanted) return true;
    // A slip in a name would otherwise run nothing of that page, and pass.
    if (*wanted == '\0') throw std::invalid_argument("PAGES names no page");
    bool found = false;
    std::istringstream names(wanted);
    for (std::string name; std::getline(names, name, ',');) {
        // Names are looked up exactly as split at the commas, so a space after a comma becomes
        // part of the name. The loop runs on after a match, so that a wrong name later in the list
        // still throws.
        if (std::ranges::find(allRoutes(), name, &Route::label) == allRoutes().end())
            throw std::invalid_argument("PAGES names \"" + name + "\", which is no page");
        found = found || name == label;
    }
    return found;
}

}  // namespace kavozel
