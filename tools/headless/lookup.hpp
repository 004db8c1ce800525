#pragma once

#include <map>

#include "record/host_screen.hpp"
#include "record/my_globals.hpp"

// Fields and panels by name, which the program itself never needs.
namespace kavozel {

// Refers to no field if there is none of that name.
FieldRef fieldNamed(std::string_view name);

// The names of the fields in which MyGlobals differs from another record.
std::vector<std::string> fieldsChangedSince(const Record& before);

using PanelFactory = std::unique_ptr<Element> (*)(HostScreen&);
const std::map<std::string, PanelFactory, std::less<>>& allPanels();

}  // namespace kavozel
