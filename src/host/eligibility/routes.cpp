#include "host/routes.hpp"

#include "host/kit/tiles.hpp"

namespace kavozel {

Routes eligibilityRoutes() {
    return {{.label = "EC00", .parent = "Master02", .title = "Eligibility calculator", .page = categoryPage}};
}

}  // namespace kavozel
