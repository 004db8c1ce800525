#include "host/routes.hpp"

namespace kavozel {

Routes combinationRoutes() { return {}; }

}  // namespace kavozel
