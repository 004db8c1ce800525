#include "host/routes.hpp"

namespace kavozel {

Routes healthRoutes() { return {}; }

}  // namespace kavozel
