/*
 * Lists the retirement pages as routes, each tying a label, a parent label and a title to the
 * function that builds its form.
 */
#include "host/routes.hpp"

#include "host/retirement/pages.hpp"

namespace kavozel {

Routes retirementRoutes() {
    constexpr const char* trail = "Retirement";
    // The parent labels make the tree: GLM01 is itself the parent of NimPen, HTPen and HTRR, so
    // renaming it here means renaming it there.
    return {
        {.label = "GLM01", .parent = "Master02", .title = "Glenmoor", .form = glmPage, .trail = trail},
        {.label = "NimPen",
         .parent = "GLM01",
         .title = "Nimbe Pension Annuity",
         .form = nimPenPage,
         .trail = trail},
        {.label = "HTPen", .parent = "GLM01", .title = "Halmoor", .form = htPenPage, .trail = trail},
        {.label = "HTRR", .parent = "GLM01", .title = "Halbrook", .form = htrrPage, .trail = trail},
        {.label = "STMK_WLI",
         .parent = "Master04",
         .title = "Steadmark life income",
         .blurb = "A guaranteed income for life, on one life or two.",
         .form = wholeLifeIncomePage,
         .inherits = MyGlobals.STMK_Option},
    };
}

}  // namespace kavozel
