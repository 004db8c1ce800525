#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/kit/page.hpp"

namespace kavozel {

using Pages = std::vector<std::unique_ptr<Page>>;

// What a page holds beyond what it builds from the record: the values that it keeps of its own, the tab
// on show, where each thumb rests within its value's band, the pop-ups as they were left, the carets, and a
// thumb that is held. Elements are counted in painting order, so a view fits only a page of the same shape.
struct PageView {
    struct Panel {
        std::size_t number;  // of the pop-up, in the order in which the page placed them; or of the row
        std::vector<Element::State> elements;
    };
    struct Field {
        std::size_t caret;
        bool focused;
    };
    struct Grip {
        std::size_t slider;
        long double offset;
    };
    std::vector<Value> values;
    int tab = -1;
    std::vector<double> thumbs;
    std::vector<Panel> panels;  // of the pop-ups that have opened
    // Of the rows of a form that are not on show, counted as it added them, and of its text fields that
    // none claims, counted as it made them.
    std::vector<Panel> resting;
    std::vector<Panel> unclaimed;
    std::vector<Field> fields;  // every editable one
    std::optional<Grip> grip;
};

PageView viewOf(Page& page);
// Gives it to a page just built on the record that it goes with, and settles the page; false where the
// page is not of its shape.
bool show(const PageView& view, Page& page);

}  // namespace kavozel
