#pragma once

#include "protection/term_option_set.hpp"
#include "widgets/dialog.hpp"

// The panels that the plans of 30 or 40 years have in common.
namespace kavozel {

inline constexpr int shorterLongTerm = 30;
inline constexpr int longerLongTerm = 40;

Choice longPolicyTerms(std::string name, const Action& then = {});
Choice longPlanPayingTerms(std::string name, FieldRef planOption = {}, const Action& then = {});

// Fills in the two sums. The terms beside them, PPTPT_txt and RiderPPTPT_txt, are the host's to write.
Dialog lifeCoverPopup(std::string name, std::string placedAs, FieldRef sum, FieldRef riderSum);

}  // namespace kavozel
