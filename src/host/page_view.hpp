#pragma once

#include <memory>
#include <vector>

#include "host/kit/page.hpp"

namespace kavozel {

using Pages = std::vector<std::unique_ptr<Page>>;

// All that a page holds beyond how it is built: the pop-ups that have opened, every element as it stands,
// and what the page, its rows and its elements keep of their own. Elements are counted in painting order,
// so a view fits only a page of the same shape.
struct PageView {
    // The pop-ups whose panels were made anew since the page was built, by their place among its pop-ups,
    // in the order in which their panels lie, which is the order in which they were last made.
    struct Remade {
        std::size_t place;
        Record madeFrom;
    };
    std::vector<Remade> remade;
    std::vector<Element::State> elements;
    Tape kept;
};

PageView viewOf(Page& page);
// Gives it to a page of the same kind just built, which then holds what the page that it was taken from
// held; answers where the page is not of its shape, or the empty text.
std::string show(const PageView& view, Page& page);
// Each element's path and the names of its handlers, for telling where two pages are wired differently.
std::vector<std::string> wiringOf(Page& page);
// Where two views first differ, by page, element and member; or the empty text.
std::string firstDifference(const PageView& one, const PageView& other);

}  // namespace kavozel
