/*
 * Lists the routes to the unit-linked plans and to their fund allocation. Each plan has a route
 * with a fixed form, while the allocation is one page that extends a plan, which planToAllocate
 * picks by the label of the page that is open.
 */
#include "host/routes.hpp"

#include "host/kit/wording.hpp"
#include "host/unit_linked/pages.hpp"
#include "unit_linked/plan_rules.hpp"

namespace kavozel {
namespace {

// A page other than BT, CL or BD gives CV. openPlan must not be null.
std::string planToAllocate(const Page* openPlan) {
    const std::string& label = openPlan->route().label;
    return label == "BT" || label == "CL" || label == "BD" ? label : "CV";
}

}  // namespace

Routes unitLinkedRoutes() {
    return {
        {"CV", "Master04", "Corvex",
         "Unit-linked savings for any age up to " + plainText(ulip::oldest) + ", over a chosen term.",
         cvPage},
        {"BT", "Master04", "Brisant", "Unit-linked savings for adults, over a chosen term.", btPage},
        {"CL", "Master04", "Corvalis",
         "Unit-linked savings that stay invested " + upToAge(ulip::lastMaturityAge) + ".", clPage},
        {"BD", "Master04", "Brisolde",
         "Unit-linked savings that mature after " + years(ulip::brisoldeTerm) + ".", bdPage},
        {.label = allocationLabel,
         .title = "Fund allocation",
         .form = allocationPage,
         .extends = planToAllocate},
    };
}

}  // namespace kavozel
