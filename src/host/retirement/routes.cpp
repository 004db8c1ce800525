#include "host/routes.hpp"

#include "host/retirement/pages.hpp"

namespace kavozel {

Routes retirementRoutes() {
    return {
        {.label = "GLM01", .parent = "Master02", .title = "Glenmoor", .form = glmPage},
        {.label = "NimPen", .parent = "GLM01", .title = "Nimbe Pension Annuity", .form = nimPenPage},
        {.label = "HTPen", .parent = "GLM01", .title = "Halmoor", .form = htPenPage},
        {.label = "HTRR", .parent = "GLM01", .title = "Halbrook", .form = htrrPage},
        {.label = "STMK_WLI",
         .parent = "Master04",
         .title = "Steadmark life income",
         .blurb = "A guaranteed income for life, on one life or two.",
         .form = wholeLifeIncomePage,
         .inherits = MyGlobals.STMK_Option},
    };
}

}  // namespace kavozel
