/*
 * Builds the day and month sliders from one helper, so that both start at 1, show two digits and
 * call the given check on every move.
 */
#include "savings/special_date.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The last month is fixed at 12, while the last day comes from Sp_DD_Max in the record.
Slider datePart(std::string name, Quantity last, std::string text, FieldRef value, Operation check) {
    return {.name = std::move(name),
            .range = between(1, std::move(last)),
            .text = std::move(text),
            .format = twoDigits,
            .value = value,
            .onMove = [check](HostScreen& host, Drag) { host.call(check); }};
}

}  // namespace

Slider specialDaySlider(std::string name, Operation check) {
    return datePart(std::move(name), MyGlobals.Sp_DD_Max, "Sp_DD_txt", MyGlobals.Sp_DD, check);
}

Slider specialMonthSlider(std::string name, Operation check) {
    return datePart(std::move(name), 12, "Sp_MM_txt", MyGlobals.Sp_MM, check);
}

}  // namespace kavozel
