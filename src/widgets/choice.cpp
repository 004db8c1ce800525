/*
 * Builds a pop-up from a Choice and runs its clicks. The constructor adds the elements of each
 * option, and arrange then places them; a click goes through choose and ends in onChoice. Elements
 * are found again by name, so button, label and cover names must differ within one pop-up.
 */
#include "widgets/choice.hpp"

#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double margin = 8;
constexpr double gap = 4;
constexpr int normalPage = 1;
constexpr int selectedPage = 2;

}  // namespace

Option optionNamed(const std::string& stem, Phrase shown, Action action) {
    return {.button = stem + "_MC",
            .handler = stem + "Click",
            .shown = std::move(shown),
            .action = std::move(action)};
}

bool listsLike(const Choice& choice, const Option& option) {
    return std::ranges::any_of(choice.options,
                               [&option](const Option& each) { return each.button == option.button; });
}

ChoicePopup::ChoicePopup(Choice choice, HostScreen& host) : choice_(std::move(choice)), host_(host) {
    // Read from the member, because the parameter has already been moved from.
    className = choice_.name;
    name = choice_.placedAs.empty() ? instanceName(className) : choice_.placedAs;
    rect = controlRect;
    style = &theme::popup;
    solid = true;
    for (const Option& option : choice_.options) {
        Element& added = addButton(*this, option.button, {}, "", theme::option);
        added.visible = !option.withheld;
        if (option.inert) added.opacity = disabledOpacity;
        added.secondPageStyle = &theme::chosenOption;
        // arrange reaches this check as the button's first child, so nothing may be added to the
        // button before it.
        drawIcon(added.add({0, 0, targetSize, targetSize}, theme::accentInk), Icon::check)
            .onlyOnPage(selectedPage);
        // The handler keeps a reference into choice_.options, so that vector must not grow or be
        // replaced afterwards.
        added.onClick(option.handler, [this, &option] {
            const bool accepted = choose(option);
            if (onChoice) onChoice(option, accepted);
        });
        if (!option.labelField.empty()) add({}, theme::option).named(option.labelField);
        if (!option.cover.empty()) add({}, theme::cover).named(option.cover).visible = false;
    }
    arrange();
}

bool ChoicePopup::choose(const Option& option) {
    // An inert option skips even `before` and `always`, but onChoice still hears of the click, as
    // not accepted.
    if (option.inert) return false;
    if (choice_.before) choice_.before(host_);
    // Asked after `before`, so the guard sees whatever that step changed.
    const std::string refusal = option.refusal ? option.refusal() : "";
    if (!refusal.empty()) {
        host_.write(choice_.messageField, refusal);
    } else {
        if (choice_.marks) mark(&option);
        if (!choice_.text.empty()) host_.write(choice_.text, option.shown());
        // Set ahead of the action, which can therefore rely on the new value.
        choice_.value.set(option.storedValue());
        if (option.action) option.action(host_);
    }
    if (option.always) option.always(host_);
    return refusal.empty();
}

void ChoicePopup::mark(const Option* chosen) {
    for (const auto& each : children())
        each->showPage(chosen && each->name == chosen->button ? selectedPage : normalPage);
}

void ChoicePopup::arrange() {
    constexpr int longestColumn = 7;
    // Only visible options take a cell. Seven fit one column; nine make two columns of five rows,
    // filled downwards, with four in the second. With none visible, the height stays that of one
    // row.
    const auto count =
        std::ranges::count_if(choice_.options, [this](auto& each) { return button(each).visible; });
    const int columns = count > longestColumn ? 2 : 1;
    const int rows = std::max(1, static_cast<int>(count + columns - 1) / columns);
    const double width = (rect.width - 2 * margin - (columns - 1) * gap) / columns;

    int index = 0;
    for (const Option& option : choice_.options) {
        Element& placed = button(option);
        Element& label = option.labelField.empty() ? placed : child(option.labelField);
        // Worded anew on each call, so arrange must run again when a label or a button's
        // visibility changes.
        label.text = option.labelText();
        label.visible = placed.visible;
        if (!placed.visible) continue;
        const int column = index / rows;
        const int row = index++ % rows;
        label.rect = placed.rect = {margin + column * (width + gap), margin + row * (targetSize + gap), width,
                                    targetSize};
        if (!option.cover.empty()) child(option.cover).rect = placed.rect;
        placed.children().front()->rect.x = width - targetSize;
    }
    // The last row has no gap after it, hence the subtraction.
    rect.height = 2 * margin + rows * (targetSize + gap) - gap;
}

std::unique_ptr<ChoicePopup> create(Choice choice, HostScreen& host) {
    return std::make_unique<ChoicePopup>(std::move(choice), host);
}

}  // namespace kavozel
