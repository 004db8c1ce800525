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

// Unlike std::min and std::max, these give not-a-number if either side is.
double smaller(double a, double b);
double larger(double a, double b);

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
