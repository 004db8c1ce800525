#include "host/kit/popup.hpp"

#include <utility>

#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// Close buttons go by names such as Close_MC, KVT_DiscClose_MC or ClosePopUp_mc.
Element* closeButtonOf(Element& panel) {
    Element* found = nullptr;
    panel.visit([&found](Element& each) {
        if (!found && each.takes == Takes::click && each.name.find("Close") != std::string::npos)
            found = &each;
    });
    return found;
}

}  // namespace

Popup::Popup(Element& layer, Factory factory, Manner manner)
    : layer_(layer), factory_(std::move(factory)), manner_(manner) {
    if (!manner_.anew) recreate();
}

void Popup::open() {
    if (manner_.anew) recreate();
    if (onOpen) onOpen(*panel_);
    panel_->visible = true;
}

void Popup::close() {
    if (panel_) panel_->visible = false;
}

void Popup::dismiss() {
    // The panel's own close may do more than hide it.
    if (closer_ && closer_->shown() && closer_->enabled)
        return closer_->notify(Event::click, {.target = closer_});
    close();
}

void Popup::remakeFrom(const Record& record) {
    const Record now = std::exchange(MyGlobals, record);
    recreate();
    MyGlobals = now;
}

void Popup::recreate() {
    ++made_;
    madeFrom_ = MyGlobals;
    if (panel_) layer_.remove(*panel_);
    panel_ = &layer_.adopt(factory_());
    closer_ = closeButtonOf(*panel_);
    if (!closer_ && !manner_.list)
        closer_ = &addCloseButton(*panel_, addedCloseButton).onClick("CloseClick", [this] { close(); });
    close();
}

}  // namespace kavozel
