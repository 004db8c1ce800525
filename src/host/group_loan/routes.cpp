#include "host/routes.hpp"

namespace kavozel {

Routes groupLoanRoutes() { return {}; }

}  // namespace kavozel
