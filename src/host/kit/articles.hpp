#pragma once

#include "widgets/info.hpp"

// The wording that all plans share.
namespace kavozel {

// Five sections; a paged pop-up shows as many as it has pages.
Article disclaimer();

Article termsOfUse();

// A plan's own questions, followed by the few that hold for every plan.
Article questions(std::vector<Section> own);

}  // namespace kavozel
