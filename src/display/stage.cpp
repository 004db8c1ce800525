#include "display/stage.hpp"

#include <cmath>

namespace kavozel {
namespace {

std::string described(const char* what, Point point) {
    const auto whole = [](long double number) { return std::to_string(std::lround(number)); };
    return std::string(what) + " at " + whole(point.x) + ", " + whole(point.y);
}

const char* nameOf(Key key) {
    constexpr const char* names[] = {"backspace", "delete", "left", "right",
                                     "home",      "end",    "tab",  "back tab"};
    return names[static_cast<int>(key)];
}

Element* topmost(Element& element, Point at) {
    if (!element.visible || !element.enabled) return nullptr;
    const Rect box = element.rect.moved(element.x, 0);
    const Point local{at.x - box.x, at.y - box.y};
    for (auto next = element.children().rbegin(); next != element.children().rend(); ++next) {
        if (Element* found = topmost(**next, local)) return found;
    }
    return element.solid && box.contains(at) ? &element : nullptr;
}

}  // namespace

void Stage::show(Element& page) {
    page_ = &page;
    page.visit([](Element& element) { element.pressed = element.over = element.focused = false; });
}

Element* Stage::hit(Point at) const { return topmost(*page_, at); }

void Stage::press(Point at) {
    take(
        [this, at] {
            ++acts_;
            ++stirs_;
            letGo();
            pointer_ = at;
            held_ = true;
            Element* target = hit(at);
            hover(target);
            focusOn(target && target->takes == Takes::type ? target : nullptr);
            if (!target) return;
            target->pressed = true;
            const bool heard = target->hears(Event::press);
            target->notify(Event::press, {at, target});
            finish(heard);
        },
        described("a press", at));
}

void Stage::move(Point at) {
    take(
        [this, at] {
            pointer_ = at;
            const Element* target = hit(at);
            hover(target);
            const bool heard = broadcast(Event::move, {at, target});
            stirs_ += heard;
            finish(heard);
        },
        described("a move", at));
}

void Stage::release(Point at) {
    take(
        [this, at] {
            ++stirs_;
            pointer_ = at;
            held_ = false;
            Element* target = hit(at);
            const bool clicked = target && target->pressed;
            const std::uint64_t serial = target ? target->serial() : 0;
            page_->visit([](Element& element) { element.pressed = false; });
            broadcast(Event::release, {at, target});
            // A listener may have replaced what was pressed, as a pop-up that is made anew does.
            if (clicked && onPage(target, serial)) target->notify(Event::click, {at, target});
            finish(true);
            hover(hit(at));
        },
        described("a release", at));
}

void Stage::letGo() {
    if (held_) release(nowhere);
}

void Stage::frame() {
    take(
        [this] {
            const bool heard = broadcast(Event::frame, {pointer_});
            stirs_ += heard;
            finish(heard);
        },
        "a frame");
}

void Stage::type(std::string_view characters) {
    take(
        [this, characters = std::string(characters)] {
            ++acts_;
            Element* field = focus();
            if (!field) return;
            const std::size_t before = field->text.size();
            field->caret = std::min(field->caret, before);
            for (const char character : characters) {
                if (field->text.size() >= field->maxLength) break;
                if (field->accepts.find(character) != std::string::npos)
                    field->text.insert(field->caret++, 1, character);
            }
            const bool changed = field->text.size() != before;
            stirs_ += changed;
            if (changed) field->notify(Event::change, {pointer_});
            finish(changed);
        },
        "typing \"" + std::string(characters) + "\"");
}

void Stage::key(Key key) {
    take(
        [this, key] {
            ++acts_;
            if (key == Key::tab || key == Key::backTab) {
                ++stirs_;
                return focusNext(key == Key::tab ? 1 : -1);
            }
            Element* field = focus();
            if (!field) return;
            const std::size_t before = field->text.size();
            const std::size_t caretBefore = field->caret;
            std::size_t& caret = field->caret = std::min(field->caret, before);
            if (key == Key::backspace && caret > 0) field->text.erase(--caret, 1);
            if (key == Key::erase) field->text.erase(caret, 1);
            if (key == Key::left && caret > 0) --caret;
            if (key == Key::right && caret < before) ++caret;
            if (key == Key::home) caret = 0;
            if (key == Key::end) caret = before;
            const bool changed = field->text.size() != before;
            stirs_ += changed || caret != caretBefore;
            if (changed) field->notify(Event::change, {pointer_});
            finish(changed);
        },
        std::string("the key ") + nameOf(key));
}

Element* Stage::focus() const {
    Element* found = nullptr;
    page_->visit([&](Element& element) {
        if (element.focused && element.shown()) found = &element;
    });
    return found;
}

bool Stage::broadcast(Event event, const Pointer& pointer) {
    std::vector<std::pair<Element*, std::uint64_t>> listeners;
    page_->visit([&](Element& element) {
        if (element.hears(event)) listeners.emplace_back(&element, element.serial());
    });
    for (const auto& [listener, serial] : listeners) {
        if (onPage(listener, serial)) listener->notify(event, pointer);
    }
    return !listeners.empty();
}

bool Stage::onPage(const Element* element, std::uint64_t serial) const {
    bool found = false;
    page_->visit([&](const Element& each) { found |= &each == element && each.serial() == serial; });
    return found;
}

Stage::Hand Stage::hand() const {
    std::size_t place = 0;
    std::optional<std::size_t> over;
    page_->visit([&](const Element& element) {
        if (element.over && !over) over = place;
        ++place;
    });
    return {pointer_, held_, over.value_or(place)};
}

void Stage::restore(Hand hand) {
    pointer_ = hand.at;
    held_ = hand.held;
    if (!hand.over) return hover(hit(pointer_));
    std::size_t place = 0;
    page_->visit([&](Element& element) { element.over = place++ == *hand.over; });
}

void Stage::hover(const Element* target) {
    page_->visit([&](Element& element) { element.over = &element == target; });
}

void Stage::focusOn(const Element* field) {
    page_->visit([&](Element& element) {
        element.focused = &element == field;
        if (element.focused) element.caret = element.text.size();
    });
}

void Stage::focusNext(int step) {
    std::vector<const Element*> fields;
    page_->visit([&](const Element& element) {
        if (element.takes != Takes::type) return;
        // Like the pointer, the caret keeps out of what lies beneath a pop-up.
        const Rect rect = element.canvasRect();
        if (hit({rect.x + rect.width / 2, rect.y + rect.height / 2}) == &element) fields.push_back(&element);
    });
    if (fields.empty()) return;
    if (step < 0) std::reverse(fields.begin(), fields.end());
    auto next = std::find(fields.begin(), fields.end(), focus());
    if (next != fields.end()) ++next;
    focusOn(next == fields.end() ? fields.front() : *next);
}

void Stage::finish(bool heard) const {
    if (heard && afterEvent) afterEvent();
}

void Stage::take(std::function<void()> input, std::string what) const {
    carry ? carry(std::move(input), std::move(what)) : input();
}

}  // namespace kavozel
