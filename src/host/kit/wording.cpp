/*
 * Builds the phrases that rows, quotes and notices show, the longer ones out of the shorter:
 * paidFor uses years, which uses yearsAfter, and both forms of takenAway end in listOf. Amounts in
 * words are cut down to a hundredth, while percentages go to the nearest one.
 */
#include "host/kit/wording.hpp"

#include <cmath>

#include "record/numbers.hpp"

namespace kavozel {
namespace {

std::string toHundredths(double value) { return plainText(nearest(value * 100) / 100); }

// Rounded down, so that the most a field takes is never written as more: 99,99,99,999 is "99.99 crore".
std::string hundredthsBelow(double amount, double unit) {
    // 1,55,500 in lakh is divided by 1,000 to give 155.5, cut to 155, and reads 1.55. Since unit /
    // 100 is a whole number, an exact hundredth divides exactly and does not slip to the one
    // below.
    return plainText(std::floor(amount / (unit / 100)) / 100);
}

}  // namespace

std::string rupees(double amount) {
    // NaN equals nothing, itself included, so it needs its own test.
    return amount == 0 || std::isnan(amount) ? "None" : "₹ " + lakhGrouped(amount);
}

std::string inWords(double amount) {
    // Crore must be tried before lakh, as its amounts pass both tests. 99,99,999 gives "₹ 99.99
    // lakh". NaN fails both comparisons and ends as "None".
    if (amount >= 1e7) return "₹ " + hundredthsBelow(amount, 1e7) + " crore";
    if (amount >= 1e5) return "₹ " + hundredthsBelow(amount, 1e5) + " lakh";
    return rupees(amount);
}

std::string years(double count) { return plainText(count) + " " + yearsAfter(count); }

std::string yearsAfter(double count) { return count == 1 ? "year" : "years"; }

// Takes a fraction, not a percentage: 0.01234 becomes 1.234 and reads "1.23%".
std::string percent(double fraction) { return toHundredths(fraction * 100) + percentSign; }

std::string ageText(double age) { return "age " + plainText(age); }

std::string fromTo(double first, double last) { return plainText(first) + " to " + plainText(last); }

std::string upToAge(double age) { return "up to " + ageText(age); }

std::string takenAway(const std::string& because, const std::string& what, const std::string& now) {
    return takenAway(because, {{what, now}});
}

std::string takenAway(const std::string& because, const std::vector<Now>& changes) {
    std::vector<std::string> items;
    // Only the first item carries "is now"; the later ones lean on it, so the order of the changes
    // shapes the sentence.
    for (const Now& change : changes)
        items.push_back("the " + change.what + (items.empty() ? " is now " : " ") + change.is);
    return because + ", so " + listOf(items, "and") + ".";
}

std::string listOf(const std::vector<std::string>& items, const std::string& lastJoint) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The joint replaces the last comma, so two items have no comma, one stands alone and none
        // gives an empty text.
        if (i > 0) list += i + 1 == items.size() ? " " + lastJoint + " " : ", ";
        list += items[i];
    }
    return list;
}

std::string listOf(std::span<const int> numbers, const std::string& lastJoint) {
    std::vector<std::string> items;
    for (const int number : numbers) items.push_back(plainText(number));
    return listOf(items, lastJoint);
}

std::string premiumCaption(int payingTerm) { return payingTerm == 1 ? "Single premium" : "Annual premium"; }

std::string paidFor(int payingTerm) { return payingTerm == 1 ? "paid once" : "for " + years(payingTerm); }

}  // namespace kavozel
