/*
 * Maps the name of each panel in panels.def to a function that builds it for a given host.
 */
#include "headless/lookup.hpp"
#include "panels.def"

namespace kavozel {
namespace {

// One instance per description, so that each panel has a plain function pointer to fit
// PanelFactory.
template <auto describe>
std::unique_ptr<Element> make(HostScreen& host) {
    return create(describe(), host);
}

constexpr std::pair<const char*, PanelFactory> panels[] = {
#define PANEL(name) {#name, make<name>},
#include "panels.def"
#undef PANEL
};

}  // namespace

const std::map<std::string, PanelFactory, std::less<>>& allPanels() {
    // Built at the first call and kept, so iterators from separate calls belong to the same map
    // and can be compared.
    static const std::map<std::string, PanelFactory, std::less<>> byName(std::begin(panels),
                                                                         std::end(panels));
    return byName;
}

}  // namespace kavozel
