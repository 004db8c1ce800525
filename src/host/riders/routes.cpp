#include "host/routes.hpp"

#include "host/riders/rider_page.hpp"
#include "riders/waiver.hpp"

namespace kavozel {
namespace {

// The plan in WhichProduct. Of KVT's other forms, only the wellness one has the rider page.
std::string planOfJourney(const Page* open) {
    if (MyGlobals.WhichProduct == "HTP") return "HTP";
    return open->route().label == "KVT_Wellness" ? "KVT_Wellness" : "KVT";
}

}  // namespace

Routes riderRoutes() {
    return {{.label = riderPageLabel, .title = "Riders", .form = riderPage, .extends = planOfJourney}};
}

}  // namespace kavozel
