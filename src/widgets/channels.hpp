#pragma once

#include <array>
#include <string_view>

#include "widgets/option_table.hpp"

// The selling channels: the name that the adviser picks, the value that MyGlobals.ChannelName stores and
// that the plans compare letter for letter, and the categories of the main menu that each channel opens.
namespace kavozel {

// The menu's categories that a channel may close, by the page that each leads to.
namespace menuPage {
inline constexpr std::string_view pointOfSale = "POS";
inline constexpr std::string_view combinations = "ComboMain";
inline constexpr std::string_view other = "OtherSolutions";
inline constexpr std::string_view health = "Medova";
inline constexpr std::string_view calculator = "EC00";
}  // namespace menuPage

struct Channel {
    std::string_view button;  // on the channel pop-up, with its handler; none where it does not offer it
    std::string_view handler;
    std::string_view name;
    std::string_view stored;
    // Shown dimmed and out of use on the menu.
    std::array<std::string_view, 4> dimmed{};
    // Gone from the menu altogether; the calculator is open to the agency alone.
    std::string_view removed = menuPage::calculator;
};

inline constexpr Channel agency{"Agency_MC", "AgencyClick", "Agency", "Agency", {}, menuPage::pointOfSale};
inline constexpr Channel zarDirect{
    "ZAR_MC", "ZARClick", "ZAR", "ZAR Direct", {menuPage::pointOfSale, menuPage::other}};
inline constexpr Channel grandmoorBank{"GRB_MC",
                                       "GRBClick",
                                       "Grandmoor Bank of India",
                                       "Grandmoor Bank",
                                       {menuPage::pointOfSale, menuPage::combinations, menuPage::other}};
inline constexpr Channel calderBank{"KDL_MC", "KDLClick", "Calder Bank", "Calder Bank"};
inline constexpr Channel nrvkBank{"NRVK_MC", "NRVKClick", "NRVK Bank", "NRVK Bank", {menuPage::other}};
inline constexpr Channel lomerBank{
    "Lomer_MC", "LomerClick", "Lomer Bank", "Lomer Bank", {menuPage::other, menuPage::health}};
inline constexpr Channel harwickUnion{
    "HarwickUnion_MC",
    "HarwickUnionClick",
    "Harwick Union Bank",
    "Harwick Union",
    {menuPage::pointOfSale, menuPage::combinations, menuPage::other, menuPage::health}};
inline constexpr Channel brennaSfb{
    "Brenna_MC",
    "BrennaClick",
    "Brenna SFB",
    "Brenna SFB",
    {menuPage::pointOfSale, menuPage::combinations, menuPage::other, menuPage::health}};
inline constexpr Channel terzoCapital{"TerzoCap_MC",
                                      "TerzoCapClick",
                                      "Terzo Capital",
                                      "Terzo Capital",
                                      {menuPage::pointOfSale, menuPage::combinations, menuPage::other}};
inline constexpr Channel broking{"Broking_MC",
                                 "BrokingClick",
                                 "Broking",
                                 "Broking",
                                 {menuPage::pointOfSale, menuPage::combinations, menuPage::other}};
inline constexpr Channel nvbBank{
    "NVB_MC",
    "NVBClick",
    "NVB Bank",
    "NVB Bank",
    {menuPage::pointOfSale, menuPage::combinations, menuPage::other, menuPage::health}};
inline constexpr Channel kavoCapital{"KavoCAP_MC", "KavoCAPClick", "Kavo Capital", "Kavo Capital"};
inline constexpr Channel employee{"Employee_MC", "EmployeeClick", "Employee", "Employee"};
// The menu knows this bank, though the pop-up does not offer it.
inline constexpr Channel pembaBank{
    "", "", "Pemba Bank", "Pemba Bank", {menuPage::pointOfSale, menuPage::combinations, menuPage::other}};

// In the pop-up's order.
inline constexpr Channel channels[] = {agency,    zarDirect,    grandmoorBank, calderBank,   nrvkBank,
                                       lomerBank, harwickUnion, brennaSfb,     terzoCapital, broking,
                                       nvbBank,   kavoCapital,  employee,      pembaBank};

// The channel that stores this value; null before any choice.
constexpr const Channel* channelStoring(std::string_view stored) {
    return rowFor(channels, stored, &Channel::stored);
}

}  // namespace kavozel
