#pragma once

#include "display/element.hpp"
#include "record/field.hpp"
#include "record/operation.hpp"

namespace kavozel {

using FundTable = std::vector<std::vector<Value>>;

// All that a panel may ask of the screen that holds it. An unknown element name or an unbound
// operation is a programming error, and throws with the name.
class HostScreen {
public:
    virtual ~HostScreen() = default;

    virtual Element& element(std::string_view path) = 0;
    virtual void call(Operation operation) = 0;
    // Takes effect when the present event has ended.
    virtual void jump(std::string_view label) = 0;
    virtual std::string numberToString(double number) const = 0;

    // Past returns of the funds and their benchmarks, on the pages that list funds.
    FundTable ILP_FundPer135_array;

    void write(std::string_view field, const Value& value) { element(field).text = value.text(); }
    double number(std::string_view field) { return toNumber(element(field).text); }
    void show(std::string_view name, bool visible = true) { element(name).visible = visible; }
    void hide(std::string_view name) { show(name, false); }
    void resetThumb(std::string_view slider) { element(std::string(slider) + ".thumb").x = 0; }
};

// What a panel does in answer to an input.
using Action = std::function<void(HostScreen&)>;

inline Action calls(Operation operation) {
    return [operation](HostScreen& host) { host.call(operation); };
}

}  // namespace kavozel
