#pragma once

#include "host/kit/page.hpp"

namespace kavozel {

// Fills a page with an illustration: its figures and chart on the left, its years on the right.
void drawIllustration(Page& page, const Illustration& illustration);

}  // namespace kavozel
