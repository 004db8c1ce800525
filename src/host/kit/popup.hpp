#pragma once

#include "display/element.hpp"
#include "record/my_globals.hpp"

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
    // Replaces the panel with a new, hidden one.
    void recreate();
    // Once its page is built: from then on it counts whether its panel is made anew.
    void pageBuilt() { madeAtBuild_ = made_; }
    bool remade() const { return made_ > madeAtBuild_; }
    // The panel is made from the record, which decides what it is wired to do as well as what it shows,
    // so a page built again makes it anew from the record of its last making.
    const Record& madeFrom() const { return madeFrom_; }
    void remakeFrom(const Record& record);

    Element* panel() const { return panel_; }
    const Manner& manner() const { return manner_; }

private:
    Element& layer_;
    Factory factory_;
    Manner manner_;
    Element* panel_ = nullptr;
    Element* closer_ = nullptr;
    std::size_t made_ = 0;
    std::size_t madeAtBuild_ = 0;
    Record madeFrom_;
};

}  // namespace kavozel
