/*
 * Turns a Dialog description into a panel, and offers one ready description, a list of labelled
 * amounts. valuePopup draws nothing itself: its lines are drawn and filled when create runs the
 * setup.
 */
#include "widgets/dialog.hpp"

#include "widgets/artwork.hpp"

namespace kavozel {

std::unique_ptr<Element> create(const Dialog& dialog, HostScreen& host) {
    auto panel = std::make_unique<Element>();
    panel->className = dialog.name;
    panel->name = dialog.placedAs.empty() ? instanceName(dialog.name) : dialog.placedAs;
    drawDialog(*panel, dialog.width, dialog.height, dialog.title);
    // Comes last, since a setup may read the panel's name and size. An empty one throws
    // std::bad_function_call.
    dialog.setup(*panel, host);
    return panel;
}

std::function<std::string(const HostScreen&)> amountOf(FieldRef field) {
    return [field](const HostScreen& host) { return host.numberToString(nearest(field.get())); };
}

Dialog valuePopup(std::string name, std::string title, std::string close, std::vector<ValueLine> lines) {
    constexpr double width = 620;
    constexpr double pitch = 48;
    // Must be worked out before lines is moved into the setup. Three lines give 84 + 144 + 56 =
    // 284; the 56 holds a space of 12, the note's 20 and 24 below it.
    const double height = dialogTop + pitch * static_cast<double>(lines.size()) + 56;
    const auto setup = [close = std::move(close), lines = std::move(lines)](Element& panel,
                                                                            HostScreen& host) {
        constexpr double inner = width - 2 * dialogMargin;
        double y = dialogTop;
        for (const ValueLine& line : lines) {
            panel.add({dialogMargin, y, inner, 1}, theme::rule);
            panel.add({dialogMargin, y, inner - 220, pitch}, theme::muted, line.label);
            panel
                .add({width - dialogMargin - 220, y, 220, pitch}, theme::amount,
                     line.fill ? line.fill(host) : "")
                .named(line.field);
            y += pitch;
        }
        panel.add({dialogMargin, y + 12, inner, 20}, theme::small,
                  "Amounts in rupees. " + std::string(sampleBasisNote));
        // Copies the name that create gave the panel, and refers to the host, which must outlive
        // it.
        addCloseButton(panel, close).onClick("CloseClick", [&host, hides = panel.name] { host.hide(hides); });
    };
    return {
        .name = std::move(name), .title = std::move(title), .width = width, .height = height, .setup = setup};
}

}  // namespace kavozel
