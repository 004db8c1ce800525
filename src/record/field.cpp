/*
 * Implements how values are stored, compared and digested. A store through a FieldRef goes to the
 * field it refers to, whose own assignment converts the value; a Value field keeps the text or
 * number as given.
 */
#include "record/field.hpp"

#include <cmath>

namespace kavozel {

void addTo(Digest& digest, const Value& value) {
    // The kind goes in first, which tells the number 5 from the text 5.
    digest.add(std::size_t{value.isNumber()});
    value.isNumber() ? digest.add(static_cast<double>(value)) : digest.add(value.text());
}

Integer& Integer::operator=(double value) {
    constexpr double twoToThe32 = 4294967296.0;
    // Reducing first keeps the 64-bit cast in range, and the narrowing cast then wraps: 4294967301
    // becomes 5, 2147483648 becomes -2147483648, and infinity becomes 0.
    const double wrapped = std::isfinite(value) ? std::fmod(value, twoToThe32) : 0;
    value_ = static_cast<std::int32_t>(static_cast<std::int64_t>(wrapped));
    return *this;
}

bool Value::sameAs(const Value& other) const {
    if (isNumber_ != other.isNumber_) return false;
    if (!isNumber_) return text_ == other.text_;
    return number_ == other.number_ || (std::isnan(number_) && std::isnan(other.number_));
}

Value FieldRef::get() const {
    if (const auto* real = std::get_if<Real*>(&field_)) return **real;
    if (const auto* integer = std::get_if<Integer*>(&field_)) return **integer;
    if (const auto* untyped = std::get_if<Value*>(&field_)) return **untyped;
    return notANumber;
}

void FieldRef::set(const Value& value) const {
    if (const auto* real = std::get_if<Real*>(&field_)) **real = value;
    if (const auto* integer = std::get_if<Integer*>(&field_)) **integer = value;
    if (const auto* untyped = std::get_if<Value*>(&field_)) **untyped = value;
}

}  // namespace kavozel
