/*
 * Offers the calculator page as EC00, with Master02 as its parent.
 */
#include "host/routes.hpp"

#include "host/eligibility/pages.hpp"

namespace kavozel {

Routes eligibilityRoutes() {
    return {
        {.label = "EC00", .parent = "Master02", .title = "Eligibility calculator", .form = calculatorPage}};
}

}  // namespace kavozel
