#include "host/routes.hpp"

#include "host/protection/pages.hpp"

namespace kavozel {

Routes protectionRoutes() {
    return {
        {"QN", "Master03", "Tovra term plan", "Level life cover for a chosen term or up to age 85.", qnPage},
    };
}

}  // namespace kavozel
