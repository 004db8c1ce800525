/*
 * Describes the main menu and decides which entries the chosen channel leaves open. The list of
 * entries is fixed; accessTo, handed over as the menu's gate, compares an entry's page with the
 * channel found through MyGlobals.ChannelName. It looks the channel up at each call, so its answer
 * follows the record and not the moment the menu was built.
 */
#include "shell/main_menu.hpp"

#include "record/my_globals.hpp"
#include "widgets/channels.hpp"

namespace kavozel {
namespace {

Access accessTo(const MenuEntry& entry) {
    const Channel* channel = channelStoring(MyGlobals.ChannelName.text());
    // With no channel chosen, as with a channel that closes nothing else, only the calculator is gone.
    if (entry.page == (channel ? channel->removed : menuPage::calculator)) return Access::removed;
    // Removal is tested first, so a page that is both removed and dimmed counts as removed.
    // Without a channel nothing is dimmed, and the null check keeps the list from being read.
    if (channel && std::ranges::count(channel->dimmed, entry.page) > 0) return Access::dimmed;
    return Access::open;
}

}  // namespace

// An entry's page is the key that accessTo compares, so entries that a channel may close use the
// menuPage constants.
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
                {"HealthSolution_MC", "Health2SolutionClick", "HealthSolution_Menu_MC", "Health",
                 std::string(menuPage::health)},
                {"POSSolution_MC", "POSSolutioClick", "POSSolution_Menu_MC", "Point of sale",
                 std::string(menuPage::pointOfSale), [] { MyGlobals.Which_LQM = "POS LQM"; }},
                {"ComboSolution_MC", "ComboSolutionClick", "ComboSolution_Menu_MC", "Combinations",
                 std::string(menuPage::combinations)},
                {"OtherSolution_MC", "OtherSolutionClick", "OtherSolution_Menu_MC", "Other solutions",
                 std::string(menuPage::other)},
                {"ECCal_Menu_mc", "ECCal_MenuClick", "", "Eligibility calculator",
                 std::string(menuPage::calculator)},
                {"LogOut_MC", "LogOutClick", "", "Log out", "Home"},
            },
        .gate = accessTo};
}

}  // namespace kavozel
