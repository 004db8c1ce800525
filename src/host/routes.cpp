/*
 * Joins the areas' routes into one list at the first call and keeps it, so later calls return the
 * same object without running the area functions again.
 */
#include "host/routes.hpp"

namespace kavozel {

const Routes& allRoutes() {
    static const Routes all = [] {
        Routes joined;
        for (const auto area :
             {shellRoutes, protectionRoutes, riderRoutes, savingsRoutes, retirementRoutes, unitLinkedRoutes,
              healthRoutes, combinationRoutes, eligibilityRoutes, groupLoanRoutes}) {
            for (Route& route : area()) joined.push_back(std::move(route));
        }
        return joined;
    }();
    return all;
}

}  // namespace kavozel
