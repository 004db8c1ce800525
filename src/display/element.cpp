#include "display/element.hpp"

#include <stdexcept>

#include "display/digest.hpp"

namespace kavozel {

Element& Element::add(Rect where, const Style& look, std::string words) {
    Element& added = adopt(std::make_unique<Element>());
    added.rect = where;
    added.style = &look;
    added.text = std::move(words);
    return added;
}

void Element::attach(std::unique_ptr<Element> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

Element& Element::named(std::string newName) {
    name = std::move(newName);
    return *this;
}

void Element::remove(const Element& child) {
    std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

Element* Element::findNamed(std::string_view wanted) {
    for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
        Element& candidate = **next;
        if (!candidate.name.empty()) {
            if (candidate.name == wanted) return &candidate;
        } else if (Element* found = candidate.findNamed(wanted)) {
            return found;
        }
    }
    return nullptr;
}

Element* Element::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    Element* first = findNamed(path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Element& Element::child(std::string_view path) {
    if (Element* found = find(path)) return *found;
    throw std::logic_error("no element named " + std::string(path));
}

std::string Element::path() const {
    std::string joined = name;
    for (const Element* above = parent_; above && !name.empty(); above = above->parent_) {
        if (!above->name.empty()) joined.insert(0, above->name + '.');
    }
    return joined;
}

std::size_t Element::digest() const {
    Digest digest;
    digest.add(name);
    for (const double number : {rect.x, rect.y, rect.width, rect.height, x, opacity}) digest.add(number);
    for (const bool flag : {visible, solid, enabled, pressed, focused}) digest.add(std::size_t{flag});
    digest.add(style);
    digest.add(secondPageStyle);
    digest.add(text);
    for (const Stroke& stroke : strokes) {
        digest.add(stroke.size());
        for (const Point& point : stroke) {
            digest.add(static_cast<double>(point.x));
            digest.add(static_cast<double>(point.y));
        }
    }
    digest.add(static_cast<std::size_t>(takes));
    digest.add(accepts);
    digest.add(maxLength);
    digest.add(caret);
    for (const std::string& label : pageLabels) digest.add(label);
    digest.add(static_cast<std::size_t>(page_));
    digest.add(static_cast<std::size_t>(homePage_));
    for (const Wire& wire : wires_) {
        digest.add(static_cast<std::size_t>(wire.event));
        digest.add(wire.handler);
    }
    addOwnState(digest);
    digest.add(children_.size());
    for (const auto& next : children_) digest.add(next->digest());
    return digest.value();
}

Element::State Element::state() const {
    return {name,    rect,      x,     visible,    opacity, style,    secondPageStyle,
            text,    strokes,   takes, solid,      enabled, pressed,  focused,
            accepts, maxLength, caret, pageLabels, page_,   homePage_};
}

bool Element::take(const State& state) {
    if (state.name != name) return false;
    rect = state.rect;
    x = state.x;
    visible = state.visible;
    opacity = state.opacity;
    style = state.style;
    secondPageStyle = state.secondPageStyle;
    text = state.text;
    strokes = state.strokes;
    takes = state.takes;
    solid = state.solid;
    enabled = state.enabled;
    pressed = state.pressed;
    focused = state.focused;
    accepts = state.accepts;
    maxLength = state.maxLength;
    caret = state.caret;
    pageLabels = state.pageLabels;
    page_ = state.page;
    homePage_ = state.homePage;
    return true;
}

bool Element::shown() const { return visible && (!parent_ || parent_->shown()); }

bool Element::within(const Element& ancestor) const {
    return this == &ancestor || (parent_ && parent_->within(ancestor));
}

Rect Element::canvasRect() const {
    const Rect origin = parent_ ? parent_->canvasRect() : Rect{};
    return rect.moved(origin.x + x, origin.y);
}

std::string Element::pageLabel() const {
    const auto index = static_cast<std::size_t>(page_ - 1);
    return index < pageLabels.size() ? pageLabels[index] : "";
}

void Element::showPage(int number) {
    page_ = number;
    for (const auto& next : children_) {
        if (next->homePage_ != 0) next->visible = next->homePage_ == number;
    }
}

void Element::showPage(std::string_view label) {
    const auto found = std::find(pageLabels.begin(), pageLabels.end(), label);
    if (found == pageLabels.end()) throw std::logic_error("no page labelled " + std::string(label));
    showPage(static_cast<int>(found - pageLabels.begin()) + 1);
}

Element& Element::onlyOnPage(int number) {
    homePage_ = number;
    visible = parent_->page_ == number;
    return *this;
}

void Element::listen(Event event, std::string handler, Listener listener) {
    for (const Wire& wire : wires_) {
        if (wire.event == event && wire.handler == handler) return;
    }
    wires_.push_back({event, std::move(handler), std::move(listener)});
}

void Element::unlisten(Event event, std::string_view handler) {
    std::erase_if(wires_, [&](const Wire& wire) { return wire.event == event && wire.handler == handler; });
}

Element& Element::onClick(std::string handler, std::function<void()> action) {
    takes = Takes::click;
    solid = true;
    listen(Event::click, std::move(handler), [action = std::move(action)](const Pointer&) { action(); });
    return *this;
}

bool Element::hears(Event event) const {
    return std::any_of(wires_.begin(), wires_.end(), [&](const Wire& wire) { return wire.event == event; });
}

void Element::notify(Event event, const Pointer& pointer) {
    // Copied first, because a listener may rewire its own element.
    std::vector<Listener> listeners;
    for (const Wire& wire : wires_) {
        if (wire.event == event) listeners.push_back(wire.listener);
    }
    for (const Listener& listener : listeners) listener(pointer);
}

}  // namespace kavozel
