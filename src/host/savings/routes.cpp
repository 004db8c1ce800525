#include "host/routes.hpp"

namespace kavozel {

Routes savingsRoutes() { return {}; }

}  // namespace kavozel
