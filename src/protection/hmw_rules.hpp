#pragma once

#include <array>
#include <string_view>

#include "widgets/channels.hpp"

// The rules of the term plan whose cover ends by age 70.
namespace kavozel::hmw {

inline constexpr int youngest = 18;
inline constexpr int oldest = 60;

inline constexpr int coverEndAge = 70;
inline constexpr int shortestTerm = 5;
inline constexpr int longestTerm = 40;
// Under limited pay.
inline constexpr int limitedPayTerms[] = {5, 10};
// Through these channels the cover lasts no longer than this.
inline constexpr int longestCappedTerm = 20;
inline constexpr std::array<std::string_view, 3> cappedChannels{grandmoorBank.stored, nrvkBank.stored,
                                                                agency.stored};

}  // namespace kavozel::hmw
