#pragma once

#include "widgets/info.hpp"

// The wording that all plans share.
namespace kavozel {

// Five sections; a paged pop-up shows as many as it has pages.
Article disclaimer();

Article termsOfUse();

// A plan's own questions, followed by the few that hold for every plan.
Article questions(std::vector<Section> own);

// What becomes of a fixed-term income when the life assured dies. Within the policy term a death pays the
// life cover and ends the policy; after it, the income no longer depends on anybody's survival.
std::string incomeDuringTermOnDeath();
std::string incomeAfterTermOnDeath();

}  // namespace kavozel
