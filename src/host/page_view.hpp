#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/kit/page.hpp"

namespace kavozel {

using Pages = std::vector<std::unique_ptr<Page>>;

// What pages hold beyond what they build from the record: the values that they keep of their own, the
// tab on show, where each thumb rests within its value's band, the pop-ups as they were left, the carets,
// and a thumb that is held. Elements are counted in painting order, so a view fits only pages of the same
// shape.
struct PageView {
    struct Panel {
        std::size_t page;
        std::size_t popup;  // in the order in which the page placed them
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
    std::vector<int> tabs;                   // of each page, or -1
    std::vector<std::vector<Value>> values;  // that each page keeps of its own
    std::vector<double> thumbs;
    std::vector<Panel> panels;  // of the pop-ups that have opened
    std::vector<Field> fields;  // every editable one
    std::optional<Grip> grip;
};

PageView viewOf(const Pages& pages);
// Gives it to pages just built on the record that it goes with, and settles them; false where they are
// not of its shape.
bool show(const PageView& view, const Pages& pages);

}  // namespace kavozel
