#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.hpp"
#include "display/theme.hpp"

namespace kavozel {

class Digest;
class Element;
class Tape;

enum class Event {
    press,    // on the element
    click,    // a press and its release on the element
    change,   // of an editable field's text
    move,     // anywhere
    release,  // anywhere
    frame,
};

struct Pointer {
    Point at;
    const Element* target = nullptr;
};

enum class Takes { nothing, click, drag, type };

using Listener = std::function<void(const Pointer&)>;
using Stroke = std::vector<Point>;

// All that input can change of one element alone, but whether the pointer is over it. The digest, the
// copy that the fault net takes and the copy that it gives back all go by this one list of members.
class ElementState {
public:
    std::string name;

    Rect rect;     // within the parent
    double x = 0;  // how far it has slid from there: a thumb's position on its track
    bool visible = true;
    double opacity = 1;
    const Style* style = &theme::none;
    const Style* secondPageStyle = nullptr;
    std::string text;  // may hold <br> and <b>
    std::vector<Stroke> strokes;

    Takes takes = Takes::nothing;
    bool solid = false;   // keeps the pointer from what lies beneath
    bool enabled = true;  // otherwise it is faded and, with its children, deaf to the pointer
    bool pressed = false;

    // Editable fields
    std::string accepts;
    std::size_t maxLength = 0;
    std::size_t caret = 0;
    bool focused = false;

    // Pages, counted from 1. A child tied to one of them is visible on that page alone.
    std::vector<std::string> pageLabels;

    // Calls visit with the name and the value of each member, in the order in which they are declared.
    // The one list below binds them and visits them, so a member can neither be left out of the binding
    // (which would not compile) nor be bound and left unvisited.
    template <class Visit>
    void eachMember(Visit&& visit) const {
        // clang-format off
#define KAVOZEL_ELEMENT_MEMBERS(EACH)                                                               \
    EACH(rect) EACH(x) EACH(visible) EACH(opacity) EACH(style) EACH(secondPageStyle) EACH(text)     \
    EACH(strokes) EACH(takes) EACH(solid) EACH(enabled) EACH(pressed) EACH(accepts) EACH(maxLength) \
    EACH(caret) EACH(focused) EACH(pageLabels) EACH(page) EACH(homePage)
        // clang-format on
#define KAVOZEL_BIND(member) , member
#define KAVOZEL_VISIT(member) visit(#member, member);
        const auto& [name KAVOZEL_ELEMENT_MEMBERS(KAVOZEL_BIND)] = *this;
        visit("name", name);
        KAVOZEL_ELEMENT_MEMBERS(KAVOZEL_VISIT)
#undef KAVOZEL_VISIT
#undef KAVOZEL_BIND
#undef KAVOZEL_ELEMENT_MEMBERS
    }

protected:
    int page_ = 1;
    int homePage_ = 0;
};

void addTo(Digest& digest, const Rect& rect);
void addTo(Digest& digest, const Point& point);

// A node of the display tree. It is plain data: nothing needs telling when a member changes,
// because the screen is compared with its last picture (see Damage).
class Element : public ElementState {
public:
    Element() : serial_(++made_) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    std::string className;  // panels only
    bool over = false;

    // The tree. An unnamed element only groups or decorates, and paths pass through it.
    Element& add(Rect where = {}, const Style& look = theme::none, std::string words = {});
    Element& add(Rect, Style&&, std::string = {}) = delete;
    template <class Child>
    Child& adopt(std::unique_ptr<Child> child) {
        Child& adopted = *child;
        attach(std::move(child));
        return adopted;
    }
    Element& named(std::string newName);
    void remove(const Element& child);
    void clear() { children_.clear(); }
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    Element* find(std::string_view path);
    Element& child(std::string_view path);  // throws for an unknown name
    std::string path() const;
    // Which element it is: no other element of the run, even one made where a freed one stood, has its
    // number.
    std::uint64_t serial() const { return serial_; }
    // All that input can change of it and of what lies below it, but whether the pointer is over it.
    std::size_t digest();
    // All that input can change of it alone, to give to another element of the same name.
    using State = ElementState;
    State state() const { return *this; }
    bool take(const State& state);
    // What a kind keeps of its own beside its members that input can change, such as a held thumb's
    // grip: one aggregate on the tape, which the digest reads and the fault net copies and gives back.
    virtual void keeps(Tape&) {}
    // Takes up what it keeps once that has been given back, such as the listeners of a press that it holds.
    virtual void givenBack() {}
    bool shown() const;
    bool within(const Element& ancestor) const;
    Rect canvasRect() const;

    // Calls visitor on this element and everything below it, in painting order.
    template <class Visitor>
    void visit(const Visitor& visitor) {
        visitor(*this);
        for (const auto& next : children_) next->visit(visitor);
    }

    int page() const { return page_; }
    std::string pageLabel() const;
    void showPage(int number);
    void showPage(std::string_view label);
    Element& onlyOnPage(int number);
    const Style& look() const { return page_ == 2 && secondPageStyle ? *secondPageStyle : *style; }

    // A listener is known by its handler's name, so wiring it twice adds nothing.
    void listen(Event event, std::string handler, Listener listener);
    void unlisten(Event event, std::string_view handler);
    Element& onClick(std::string handler, std::function<void()> action);
    bool hears(Event event) const;
    // The names of its handlers, in the order in which they were wired.
    std::vector<std::string> handlers() const;
    void notify(Event event, const Pointer& pointer);

private:
    struct Wire {
        Event event;
        std::string handler;
        Listener listener;
    };

    void attach(std::unique_ptr<Element> child);
    Element* findNamed(std::string_view wanted);

    static inline std::uint64_t made_ = 0;
    std::uint64_t serial_;
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<Wire> wires_;
};

}  // namespace kavozel
