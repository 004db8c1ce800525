/*
 * Lists the shell's pages as routes, pairing each label with the function that builds the page.
 * Other pages lead on by these same labels, such as "Master02" or "Master04", so a label changed
 * here must change there too. The illustration has no figures of its own: it looks down through
 * the pages beneath it for a quote that can be drawn.
 */
#include "host/routes.hpp"

#include <stdexcept>

#include "host/kit/illustration_view.hpp"
#include "host/kit/tiles.hpp"
#include "host/shell/pages.hpp"

namespace kavozel {
namespace {

// The categories share one page function and differ in label and title.
Route category(std::string label, std::string title) {
    return {.label = std::move(label), .parent = "Master02", .title = std::move(title), .page = categoryPage};
}

// The nearest page at or beneath this one that has something to illustrate.
const Quote& illustrated(const Page& page) {
    // The search goes down one page at a time and throws at the bottom, so a quote that is
    // returned has an illustration. The route below relies on that when it calls illustration()
    // without a test.
    if (page.quote().illustration) return page.quote();
    if (!page.beneath()) throw std::logic_error(page.route().label + " has nothing to illustrate");
    return illustrated(*page.beneath());
}

// The illustration lies on the open plan, and only on one that has something to illustrate.
std::string planToIllustrate(const Page* plan) {
    // The plan is dereferenced at once, so it must not be null.
    if (!plan->quote().illustration)
        throw std::logic_error(plan->route().label + " has nothing to illustrate");
    return plan->route().label;
}

}  // namespace

// The three needs routes are filled by position, in the order label, parent, title, blurb, form,
// so they depend on the order of Route's members. The solutions page shows their title and blurb
// on its tiles.
Routes shellRoutes() {
    return {
        {.label = "Home", .title = "Welcome", .form = channelPage, .menu = nullptr},
        {.label = "Master02", .title = "Solutions", .form = solutionsPage},
        category("Master03", "Protection"),
        category("Master04", "Savings"),
        category("Medova", "Health"),
        category("POS", "Point of sale"),
        category("ComboMain", "Combinations"),
        category("OtherSolutions", "Other solutions"),
        {"HLV", "Master02", "Human life value", "What the income up to retirement is worth today.",
         humanLifeValuePage},
        {"ProtectionNeed", "Master02", "Protection requirement",
         "The cover that expenses and loans call for.", protectionNeedPage},
        {"IncomeGoal", "Master02", "Income goal", "What to save each year for a later income.",
         incomeGoalPage},
        {.label = "Illustration",
         .title = "Benefit illustration",
         .page = [](Page& page) { drawIllustration(page, illustrated(page).illustration()); },
         .extends = planToIllustrate},
    };
}

}  // namespace kavozel
