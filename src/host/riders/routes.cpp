#include "host/routes.hpp"

#include "host/riders/rider_page.hpp"
#include "riders/waiver.hpp"

namespace kavozel {
namespace {

// The plan in WhichProduct, in whichever of its forms is open.
std::string planOfJourney(const Page* open) {
    if (open->route().label.starts_with(MyGlobals.WhichProduct.text() + "_")) return open->route().label;
    return MyGlobals.WhichProduct == "HTP" ? "HTP" : "KVT";
}

}  // namespace

Routes riderRoutes() {
    return {{.label = riderPageLabel, .title = "Riders", .form = riderPage, .extends = planOfJourney}};
}

}  // namespace kavozel
