#include "shell/main_menu.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// Categories, by the page that they lead to.
constexpr std::string_view pos = "POS";
constexpr std::string_view combo = "ComboMain";
constexpr std::string_view other = "OtherSolutions";
constexpr std::string_view health = "Medova";
constexpr std::string_view calculator = "EC00";

struct Gate {
    std::string_view channel;
    std::string_view dimmed[4];
};

constexpr Gate gates[] = {
    {"ZAR Direct", {pos, other}},
    {"Grandmoor Bank", {pos, combo, other}},
    {"NRVK Bank", {other}},
    {"Brenna SFB", {pos, combo, other, health}},
    {"Pemba Bank", {pos, combo, other}},
    {"Broking", {pos, combo, other}},
    {"Terzo Capital", {pos, combo, other}},
    {"Harwick Union", {pos, combo, other, health}},
    {"NVB Bank", {pos, combo, other, health}},
    {"Lomer Bank", {other, health}},
};

Access accessTo(const MenuEntry& entry) {
    // The agency alone has the calculator, and has no point-of-sale entry at all.
    if (MyGlobals.ChannelName == "Agency") return entry.page == pos ? Access::removed : Access::open;
    if (entry.page == calculator) return Access::removed;
    for (const Gate& gate : gates) {
        if (MyGlobals.ChannelName == gate.channel && std::ranges::count(gate.dimmed, entry.page) > 0)
            return Access::dimmed;
    }
    return Access::open;
}

}  // namespace

Menu KavoZel_Menu_MC_57() {
    return {
        .name = __func__,
        .placedAs = "KavoMain_Pop_MC",
        .entries =
            {
                {"Home_MC", "HomeClick", "", "Home", "Master02"},
                {"ProtectSolution_MC", "ProtectSolutionClick", "ProtectSolution_Menu_MC", "Protection",
                 "Master03"},
                {"SavingSolution_MC", "SavingSolutionClick", "SavingSolution_Menu_MC", "Savings", "Master04"},
                {"RetirementSolution_MC", "RetirementSolutionClick", "RetirementSolution_Menu_MC",
                 "Retirement", "GLM01"},
                {"HealthSolution_MC", "Health2SolutionClick", "HealthSolution_Menu_MC", "Health", "Medova"},
                {"POSSolution_MC", "POSSolutioClick", "POSSolution_Menu_MC", "Point of sale", "POS",
                 [] { MyGlobals.Which_LQM = "POS LQM"; }},
                {"ComboSolution_MC", "ComboSolutionClick", "ComboSolution_Menu_MC", "Combinations",
                 "ComboMain"},
                {"OtherSolution_MC", "OtherSolutionClick", "OtherSolution_Menu_MC", "Other solutions",
                 "OtherSolutions"},
                {"ECCal_Menu_mc", "ECCal_MenuClick", "", "Eligibility calculator", "EC00"},
                {"LogOut_MC", "LogOutClick", "", "Log out", "Home"},
            },
        .gate = accessTo};
}

}  // namespace kavozel
