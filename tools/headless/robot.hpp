#pragma once

#include "display/stage.hpp"

namespace kavozel {

// Works the pointer and keys on a stage, by path. Input that could not reach its element throws.
class Robot {
public:
    explicit Robot(Stage& stage) : stage_(stage) {}

    Stage& stage() const { return stage_; }

    // Of the elements with this path, the one that is shown, if any is.
    Element& find(std::string_view path) const;
    const std::string& text(std::string_view path) const { return find(path).text; }
    bool shown(std::string_view path) const { return find(path).shown(); }

    void press(std::string_view path);
    void release() { stage_.release(at_); }
    void click(std::string_view path);
    void drag(std::string_view slider, double x);
    void type(std::string_view field, std::string_view text);
    void frames(int count);

    void down(Point at) { stage_.press(at_ = at); }
    void move(Point at) { stage_.move(at_ = at); }
    void up(Point at) { stage_.release(at_ = at); }

    // The input that would reach an element now, and all the elements that some input would reach.
    Takes takes(Element& element) const;
    std::vector<Element*> controls() const;

    // Where a press on an element goes: its centre, or that of a slider's thumb.
    static Point grip(Element& element);

private:
    Stage& stage_;
    Point at_ = nowhere;
};

}  // namespace kavozel
