/*
 * Lists the health plans with their texts and the function that builds each page, which is named
 * here but not called.
 */
#include "host/routes.hpp"

#include "host/health/pages.hpp"

namespace kavozel {

Routes healthRoutes() {
    return {
        {"MV", "Medova", "Family health plan",
         "Cash for hospital stays, surgery and critical illness, for up to five people.", mvPage},
        {"WQS", "Medova", "Critical-care plan",
         "A lump sum on a heart condition, cancer or another critical illness.", wqsPage},
    };
}

}  // namespace kavozel
