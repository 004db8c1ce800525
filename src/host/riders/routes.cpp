#include "host/routes.hpp"

#include "host/riders/rider_page.hpp"
#include "riders/waiver.hpp"

namespace kavozel {
namespace {

std::string planOfJourney(const Page*) { return MyGlobals.WhichProduct == "HTP" ? "HTP" : "KVT"; }

}  // namespace

Routes riderRoutes() {
    return {{.label = riderPageLabel, .title = "Riders", .form = riderPage, .extends = planOfJourney}};
}

}  // namespace kavozel
