#include "host/routes.hpp"

namespace kavozel {

Routes unitLinkedRoutes() { return {}; }

}  // namespace kavozel
