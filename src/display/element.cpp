#include "display/element.hpp"

#include <stdexcept>

#include "display/tape.hpp"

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

void addTo(Digest& digest, const Rect& rect) {
    for (const double side : {rect.x, rect.y, rect.width, rect.height}) digest.add(side);
}

void addTo(Digest& digest, const Point& point) {
    digest.add(static_cast<double>(point.x));
    digest.add(static_cast<double>(point.y));
}

std::size_t Element::digest() {
    Digest digest;
    eachMember([&digest](const char*, const auto& member) { addTo(digest, member); });
    for (const Wire& wire : wires_) {
        digest.add(static_cast<std::size_t>(wire.event));
        digest.add(wire.handler);
    }
    Tape own(digest);
    keeps(own);
    digest.add(children_.size());
    for (const auto& next : children_) digest.add(next->digest());
    return digest.value();
}

bool Element::take(const State& state) {
    if (state.name != name) return false;
    static_cast<State&>(*this) = state;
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

std::vector<std::string> Element::handlers() const {
    std::vector<std::string> names;
    for (const Wire& wire : wires_) names.push_back(wire.handler);
    return names;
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
