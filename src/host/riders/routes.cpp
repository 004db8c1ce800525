#include "host/routes.hpp"

#include "host/riders/rider_page.hpp"
#include "host/riders/riders.hpp"
#include "riders/waiver.hpp"

namespace kavozel {
namespace {

// The plan that offered the riders, to which "back" returns. Opened by its label alone, the rider page lies
// on the term plan.
std::string planOfJourney(const Page* open) {
    return open && offeredRiders(*open) ? open->route().label : "KVT";
}

}  // namespace

Routes riderRoutes() {
    return {{.label = riderPageLabel, .title = "Riders", .form = riderPage, .extends = planOfJourney}};
}

}  // namespace kavozel
