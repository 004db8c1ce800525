#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace kavozel {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The nearest whole number, with halves going up: 12.5 gives 13 and -2.5 gives -2.
double nearest(double value);

// The same as an int, for ages and terms; not-a-number gives 0.
int whole(double value);

// Bounds, with not-a-number going one way or the other, as every comparison with it is false.
// smaller and larger give not-a-number if either side is, unlike std::min and std::max, which go by the
// order of the sides. They are the rules "the smaller of a and b", "v, raised to the floor if lower" and
// "v, cut to the ceiling if higher": a v that is not a number is neither lower nor higher.
// atLeast is the rule "v if it is the floor or more, otherwise the floor": a v that is not a number gives
// the floor.
double smaller(double a, double b);
double larger(double a, double b);
double atLeast(double value, double floor);

// The empty text reads as 0, and a text that is no number as not-a-number.
double toNumber(std::string_view text);

// "2500000", "12.5", "NaN": no grouping and no exponent.
std::string plainText(double value);

// "3.0"
std::string withDecimals(double value, int decimals);

// "05", "12"
std::string twoDigits(double value);

// Whole rupees as "1,00,00,000", and "–" for not-a-number.
std::string lakhGrouped(double value);

}  // namespace kavozel
