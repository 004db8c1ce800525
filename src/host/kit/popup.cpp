#include "host/kit/popup.hpp"

namespace kavozel {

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

void Popup::recreate() {
    if (panel_) layer_.remove(*panel_);
    panel_ = &layer_.adopt(factory_());
    close();
}

}  // namespace kavozel
