#pragma once

// The rules of the participating plan whose bonus is paid out or accumulated.
namespace kavozel::plm {

inline constexpr int youngest = 0;
inline constexpr int oldest = 60;
inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 15;
// The policy lasts at least so much longer than its premiums; through an agent, a short paying term
// comes with a long policy.
inline constexpr int yearsAfterPremiums = 5;
inline constexpr int agencyShortPayingTerm = 7;
inline constexpr int agencyShortestPolicyTerm = 20;
inline constexpr int youngestProposer = 18;
inline constexpr int oldestProposer = 65;

}  // namespace kavozel::plm
