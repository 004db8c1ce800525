#pragma once

#include "record/host_screen.hpp"

namespace kavozel {

// A pop-up of no shared kind. Its setup draws, fills and wires it, once, when it is created.
struct Dialog {
    std::string name;
    std::string placedAs;  // where that is not its instance name
    std::string title;
    double width = 640;
    double height = 400;
    std::function<void(Element& panel, HostScreen& host)> setup;
};

std::unique_ptr<Element> create(const Dialog& dialog, HostScreen& host);

// A line of a value pop-up: a label and a text field of the pop-up's own.
struct ValueLine {
    std::string label;
    std::string field;
    std::function<std::string(const HostScreen&)> fill;  // without it, the host writes the field
};

// Shows a field in whole rupees, through the host's formatter.
std::function<std::string(const HostScreen&)> amountOf(FieldRef field);

// An information pop-up that fills its lines from the record when it is created.
Dialog valuePopup(std::string name, std::string title, std::string close, std::vector<ValueLine> lines);

}  // namespace kavozel
