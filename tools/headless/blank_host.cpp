/*
 * Stands in for the program around a panel: elements are made on demand under one root, and calls
 * go into a list. Constructing a host resets the global MyGlobals, so whatever the record held
 * before is lost.
 */
#include "headless/blank_host.hpp"

#include <stdexcept>

#include "headless/lookup.hpp"

namespace kavozel {

BlankHost::BlankHost() {
    MyGlobals = Record();
    root_.rect = canvas;
    root_.style = &theme::ground;
    stage.show(root_);
}

// Missing parents are made first, by recursion: "a.b" on an empty root adds "a", then "b" inside
// it. Without a dot, npos + 1 wraps to 0 and the whole path is the name.
Element& BlankHost::element(std::string_view path) {
    if (Element* known = root_.find(path)) return *known;
    const std::size_t dot = path.rfind('.');
    Element& parent = dot == std::string_view::npos ? root_ : element(path.substr(0, dot));
    return parent.add().named(std::string(path.substr(dot + 1)));
}

Element& BlankHost::place(std::string_view className) {
    const auto found = allPanels().find(className);
    if (found == allPanels().end()) throw std::runtime_error("no panel class " + std::string(className));
    if (panel_) root_.remove(*panel_);
    // Cleared before the factory runs, so that a throw there leaves no pointer to the removed
    // panel.
    panel_ = nullptr;
    panel_ = &root_.adopt(found->second(*this));
    return panel_->named(panel_->className);
}

void BlankHost::record(const std::string& name, const std::string& label) {
    // Listed before onCall runs, so the callback already finds the call in the list.
    calls.push_back(label.empty() ? name : name + " " + label);
    if (onCall) onCall(name, label);
}

}  // namespace kavozel
