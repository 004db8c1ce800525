#pragma once

#include "eligibility/ec_rules.hpp"
#include "widgets/choice.hpp"
#include "widgets/slider.hpp"

// What the calculator's term pickers and product menus write, and the builders of the pickers.
namespace kavozel {

// Both show the category and store the factor; only `rate` stores the category too.
void rate(HostScreen& host, Rating rating);
void showRating(HostScreen& host, Rating rating);

void writeTerm(HostScreen& host, const std::string& label, double years);
void showSinglePremiumHint(HostScreen& host);
// Zeroes the points and the total of the saved rider premiums, as a single premium does.
void clearRiderPremiums(HostScreen& host);
// Turns a condition element to its first page and shows it.
void showCondition(HostScreen& host, std::string_view name);
void resetTtiCondition(HostScreen& host);

// The option, and then `next`.
Option followedBy(Option option, Action next);
Option termOption(std::string button, std::string handler, std::string label, Quantity years,
                  double multiplier = fullMultiplier);
// The usual options, on the buttons `PPT_5Pay_MC` and `PPT_Single_MC` with the plan's prefix.
Option payFor(int years, const std::string& prefix = "");
Option singlePay(const std::string& prefix = "");
// "12 to 40 Pay", on the button for 12 years.
Option payFor12To40();

// `afterwards` follows every choice or move, when the term has been stored.
Choice termPicker(std::string name, std::vector<Option> options, const Action& afterwards = {});
Slider termSlider(std::string name, Range range, Action afterwards = {});

}  // namespace kavozel
