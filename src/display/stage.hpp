#pragma once

#include <optional>

#include "display/element.hpp"

namespace kavozel {

inline constexpr Point nowhere{-1, -1};

enum class Key { backspace, erase, left, right, home, end, tab, backTab };

// Hands pointer, key and frame input to the elements of the page on show. Which element is hovered,
// pressed or focused is kept in the elements, so none can be destroyed behind the stage's back.
class Stage {
public:
    // Runs when an event that somebody heard has ended.
    std::function<void()> afterEvent;
    // Carries out each input, which it is handed as a step that can be taken again and in words, such
    // as "a press at 412, 180"; unset, the stage takes it at once.
    std::function<void(std::function<void()> input, std::string what)> carry;

    // Where the pointer is, whether it is held down, and which element looks hovered, by its place in the
    // page's painting order (past the last: none). Unknown, it is the one under the pointer.
    struct Hand {
        Point at = nowhere;
        bool held = false;
        std::optional<std::size_t> over;
    };

    void show(Element& page);
    Element& page() const { return *page_; }

    // The topmost solid element at a point, or null.
    Element* hit(Point at) const;

    void press(Point at);
    void move(Point at);
    void release(Point at);
    // Ends a press without a click, as when the window loses the focus.
    void letGo();
    bool held() const { return held_; }
    void frame();

    void type(std::string_view characters);
    void key(Key key);
    Element* focus() const;
    // How many presses and keys it has had: the adviser's own acts, and not what follows from them.
    std::size_t acts() const { return acts_; }
    // How many inputs may have changed something: all but the moves that no listener heard and the keys
    // that were refused or went nowhere.
    std::size_t stirs() const { return stirs_; }

    Hand hand() const;
    // Puts the pointer back where it was, without an event, as when a page is put back after a fault.
    void restore(Hand hand);

private:
    bool broadcast(Event event, const Pointer& pointer);
    // Whether an element that was found before a listener ran is still there: the same element, and not
    // another that was made where it stood.
    bool onPage(const Element* element, std::uint64_t serial) const;
    void hover(const Element* target);
    void focusOn(const Element* field);
    void focusNext(int step);
    void finish(bool heard) const;
    void take(std::function<void()> input, std::string what) const;

    Element* page_ = nullptr;
    Point pointer_;
    bool held_ = false;
    std::size_t acts_ = 0;
    std::size_t stirs_ = 0;
};

}  // namespace kavozel
