#pragma once

#include "record/host_screen.hpp"

namespace kavozel {

struct MenuEntry {
    std::string button;
    std::string handler;
    std::string graphic;  // lies beneath the button; without one, the button is its own graphic
    std::string caption;
    std::string page;
    std::function<void()> store;  // runs before the jump
};

enum class Access {
    open,
    dimmed,   // the graphic is faded and the button hidden
    removed,  // both are hidden
};

inline constexpr double dimmedOpacity = 0.2;

struct Menu {
    std::string name;
    std::string placedAs;
    std::vector<MenuEntry> entries;
    std::function<Access(const MenuEntry&)> gate;  // asked once, at creation
};

// A drawer of entries, each of which hides the menu and jumps to a page.
class MenuPanel : public Element {
public:
    MenuPanel(const Menu& menu, HostScreen& host);
};

std::unique_ptr<MenuPanel> create(const Menu& menu, HostScreen& host);

}  // namespace kavozel
