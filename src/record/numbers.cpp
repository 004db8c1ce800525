/*
 * Reads numbers from text, rounds and bounds them, and writes them back as text. The writers rest
 * on plainText, which takes a short cut for whole numbers and leaves the rest to fixedForm.
 * Not-a-number has a fixed outcome in each function instead of depending on how a comparison
 * falls.
 */
#include "record/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kavozel {
namespace {

template <class... Precision>
std::string fixedForm(double value, Precision... precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 400> digits;  // room for the longest double
    // Adding 0.0 turns -0.0 into 0.0, which is then written without a sign.
    const double unsignedZero = value + 0.0;
    const auto written =
        std::to_chars(digits.begin(), digits.end(), unsignedZero, std::chars_format::fixed, precision...);
    return {digits.begin(), written.ptr};
}

}  // namespace

double nearest(double value) { return std::floor(value + 0.5); }

// Casting not-a-number or a value beyond int is undefined, so both are dealt with before the cast:
// 3e9 gives 2000000000.
int whole(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(nearest(value), -2e9, 2e9));
}

// std::min returns its first argument when the comparison is false, so a not-a-number in a comes
// through by itself and only b needs the test.
double smaller(double a, double b) { return std::isnan(b) ? b : std::min(a, b); }

double larger(double a, double b) { return std::isnan(b) ? b : std::max(a, b); }

double atLeast(double value, double floor) { return value >= floor ? value : floor; }

// Only spaces are trimmed, and all the rest must parse: "1,000" stops at the comma and gives
// not-a-number, as do "1e400" and "inf".
double toNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() && std::isfinite(value) ? value : notANumber;
}

std::string plainText(double value) {
    // Nearly every number is whole, and those are much quicker to write.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    return fixedForm(value);
}

std::string withDecimals(double value, int decimals) { return fixedForm(value, decimals); }

std::string twoDigits(double value) { return (value < 10 ? "0" : "") + plainText(value); }

std::string lakhGrouped(double value) {
    if (!std::isfinite(value)) return "–";
    const double rupees = nearest(value);
    std::string digits = plainText(std::abs(rupees));
    // Going from the right keeps the remaining positions valid: "1234567" takes a comma at 4, then
    // at 2, giving "12,34,567". The size is signed, so three digits or fewer end the loop at once.
    for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 2) digits.insert(comma, 1, ',');
    return rupees < 0 ? '-' + digits : digits;
}

}  // namespace kavozel
