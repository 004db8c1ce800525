#include "host/routes.hpp"

#include "host/kit/tiles.hpp"

namespace kavozel {

Routes retirementRoutes() {
    return {{.label = "GLM01", .parent = "Master02", .title = "Retirement", .page = categoryPage}};
}

}  // namespace kavozel
