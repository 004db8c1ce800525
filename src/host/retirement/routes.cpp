#include "host/routes.hpp"

#include "host/retirement/pages.hpp"

namespace kavozel {

Routes retirementRoutes() {
    return {
        {.label = "GLM01", .parent = "Master02", .title = "Glenmoor", .form = glmPage},
        {.label = "NimPen", .parent = "GLM01", .title = "Nimbe Pension Annuity", .form = nimPenPage},
        {.label = "HTPen", .parent = "GLM01", .title = "Halmoor", .form = htPenPage},
        {.label = "HTRR", .parent = "GLM01", .title = "Halbrook", .form = htrrPage},
        {"STMK_WLI", "Master04", "Steadmark life income", "A guaranteed income for life, on one life or two.",
         wholeLifeIncomePage},
    };
}

}  // namespace kavozel
