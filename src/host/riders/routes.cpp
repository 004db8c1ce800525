#include "host/routes.hpp"

namespace kavozel {

Routes riderRoutes() { return {}; }

}  // namespace kavozel
