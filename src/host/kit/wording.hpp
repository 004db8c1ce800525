#pragma once

#include <span>
#include <string>
#include <vector>

// Amounts and terms as the customer reads them.
namespace kavozel {

// "₹ 1,00,000", and "None" for nought or for an amount not yet known.
std::string rupees(double amount);
std::string inWords(double amount);             // "₹ 1.5 crore", to the hundredth below
std::string years(double count);                // "1 year", "10 years"
std::string yearsAfter(double count);           // "year" or "years", the unit beside a figure
std::string percent(double fraction);           // "1.2%"
std::string ageText(double age);                // "age 60"
std::string fromTo(double first, double last);  // "18 to 70"
std::string upToAge(double age);                // "up to age 65"

// "Regular Income is for entry ages 18 to 60, so the plan option is now Endowment.": why a choice no
// longer holds the option that it held, what the choice is, and the option that it holds now.
std::string takenAway(const std::string& because, const std::string& what, const std::string& now);
// What a choice, or a row that follows it, holds now: "policy term", "15 years".
struct Now {
    std::string what;
    std::string is;
};
// "Regular Pay is for entry ages up to 50, so the premium-paying term is now 10 Pay and the policy term
// 15 years.": each thing that changed with it, in turn.
std::string takenAway(const std::string& because, const std::vector<Now>& changes);

// The sign that percent writes, and that stands against a figure that is a whole percent.
inline constexpr const char* percentSign = "%";

// "a, b or c"
std::string listOf(const std::vector<std::string>& items, const std::string& lastJoint = "or");
// "5, 10 or 12", from a table of terms
std::string listOf(std::span<const int> numbers, const std::string& lastJoint = "or");

// "Single premium" or "Annual premium", and "paid once" or "for 10 years".
std::string premiumCaption(int payingTerm);
std::string paidFor(int payingTerm);

}  // namespace kavozel
