/*
 * Builds a two-way rider choice from three operations that the plan supplies, so the order of
 * calls is the same for the plans that use it.
 */
#include "protection/term_rider_pick.hpp"

#include "widgets/rider_pick.hpp"

namespace kavozel {

Choice termRiderPick(std::string name, AddlOperations operations) {
    const RiderPickPopup pick{std::move(name)};
    Option addl = pick.addl(calls(operations.size));
    addl.always = [operations](HostScreen& host) {
        host.call(operations.select);
        host.call(operations.checkAge);
    };
    const Option none = pick.none([operations](HostScreen& host) {
        host.write("errorMsg_txt", "");
        // Comes before the age text is cleared, so that a message written there by select would
        // not stay.
        host.call(operations.select);
        host.write("ADDL_70yrMax_txt", "");
    });
    return pick.offering({addl, none});
}

}  // namespace kavozel
