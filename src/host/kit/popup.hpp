#pragma once

#include "display/element.hpp"

namespace kavozel {

// A panel that lies over its page while it is open. A press outside closes it as its close button
// does; one that has no close button of its own, and is not a list, is given one.
class Popup {
public:
    static constexpr const char* addedCloseButton = "Close_BTN";
    using Factory = std::function<std::unique_ptr<Element>()>;

    struct Manner {
        bool dims = true;   // the page beneath
        bool list = false;  // choosing from it closes it, so it needs no close button
        bool anew = false;  // is created each time it opens, because it fills itself from the record
    };

    Popup(Element& layer, Factory factory, Manner manner);

    // Runs each time it opens, before it shows.
    std::function<void(Element& panel)> onOpen;

    void open();
    void close();
    // For a press outside it.
    void dismiss();
    bool isOpen() const { return panel_ && panel_->visible; }
    // Whether it has opened since its page was built, and so may show what it showed then.
    bool hasOpened() const { return hasOpened_; }
    // Replaces the panel with a new, hidden one.
    void recreate();
    // Its panel, made if it has none, to be given what it showed when its page is built again.
    Element& reopened();

    Element* panel() const { return panel_; }
    const Manner& manner() const { return manner_; }

private:
    Element& layer_;
    Factory factory_;
    Manner manner_;
    Element* panel_ = nullptr;
    Element* closer_ = nullptr;
    bool hasOpened_ = false;
};

}  // namespace kavozel
