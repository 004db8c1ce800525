#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

Choice PopUpKVTAge65PPT_mc_428();
Choice PopUpKVTAge70PPT_mc_429();
Choice PopUpKVTPPT_mc_427();
Choice PopUpKVT_POS_mc_430();
Choice PopUpKVT_PPT_mc_410();
Choice PopUpKVTIncomePPT_mc_422();
Choice PopUpKVTIncome2PPT_mc_423();

// The longest policy term of the point-of-sale form.
double longestKvtPosTerm();

// The policy terms of the income option, for the paying term in PPT2.
double shortestKvtIncomeTerm();
double longestKvtIncomeTerm();

}  // namespace kavozel
