#pragma once

#include "host/kit/route.hpp"

namespace kavozel {

// Every page of the program. A category page lists its plans in this order.
const Routes& allRoutes();

// Each area's share, in routes.cpp of its folder.
Routes shellRoutes();
Routes protectionRoutes();
Routes riderRoutes();
Routes savingsRoutes();
Routes retirementRoutes();
Routes unitLinkedRoutes();
Routes healthRoutes();
Routes combinationRoutes();
Routes eligibilityRoutes();
Routes groupLoanRoutes();

}  // namespace kavozel
