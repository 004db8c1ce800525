/*
 * Lays out a drawer of entries from top to bottom, asking the gate about each one as it goes. An
 * entry with a graphic gets two elements in the same slot, the graphic and a button over it, so
 * the graphic can stay on show while the button is hidden.
 */
#include "widgets/menu.hpp"

#include "widgets/artwork.hpp"

namespace kavozel {

MenuPanel::MenuPanel(const Menu& menu, HostScreen& host) {
    className = menu.name;
    name = menu.placedAs;
    constexpr double margin = 12;
    constexpr double pitch = 52;
    // Below the bar, in line with the page's left edge.
    rect = {24, 72, 340, 0};
    style = &theme::popup;
    solid = true;

    Rect slot{margin, margin, rect.width - 2 * margin, pitch - 4};
    for (const MenuEntry& entry : menu.entries) {
        const Access access = menu.gate ? menu.gate(entry) : Access::open;
        const bool ownGraphic = entry.graphic.empty();
        if (!ownGraphic) {
            Element& graphic = add(slot, theme::option, entry.caption).named(entry.graphic);
            graphic.visible = access != Access::removed;
            graphic.opacity = access == Access::dimmed ? dimmedOpacity : 1;
        }
        Element& button = ownGraphic ? addButton(*this, entry.button, slot, entry.caption, theme::option)
                                     : addButton(*this, entry.button, slot, "", theme::overlayButton);
        button.visible = access == Access::open;
        // Keeps copies of the entry and the name, as the menu is only borrowed here.
        button.onClick(entry.handler, [&host, entry, placedAs = menu.placedAs] {
            host.hide(placedAs);
            if (entry.store) entry.store();
            host.jump(entry.page);
        });
        // A removed entry gives up its slot to the next; a dimmed one keeps it.
        if (access != Access::removed) slot.y += pitch;
    }
    // Three entries give 168 + 12 - 4 = 176.
    rect.height = slot.y + margin - 4;
}

std::unique_ptr<MenuPanel> create(const Menu& menu, HostScreen& host) {
    return std::make_unique<MenuPanel>(menu, host);
}

}  // namespace kavozel
