#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "display/digest.hpp"
#include "record/numbers.hpp"

// The three kinds of field. Each converts what is stored into it, and each computes as a double.
namespace kavozel {

// Starts as not-a-number.
class Real {
public:
    Real& operator=(double value) {
        value_ = value;
        return *this;
    }
    operator double() const { return value_; }

private:
    double value_ = notANumber;
};

// Starts at 0. A store cuts the fraction, wraps at 32 bits and takes not-a-number as 0.
class Integer {
public:
    Integer& operator=(double value);
    operator double() const { return value_; }

private:
    std::int32_t value_ = 0;
};

// A text or a number, whichever was stored last. Starts as the empty text, which computes as 0.
class Value {
public:
    Value() = default;
    Value(double number) : isNumber_(true), number_(number) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(Real field) : Value(static_cast<double>(field)) {}
    Value(Integer field) : Value(static_cast<double>(field)) {}
    Value(const char* text) : text_(text) {}
    Value(std::string_view text) : text_(text) {}
    Value(std::string text) : text_(std::move(text)) {}

    bool isNumber() const { return isNumber_; }
    operator double() const { return isNumber_ ? number_ : toNumber(text_); }
    std::string text() const { return isNumber_ ? plainText(number_) : text_; }

    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& text) const {
        return !isNumber_ && text_ == std::string_view(text);
    }

    // The same kind and the same content; not-a-number is the same as itself.
    bool sameAs(const Value& other) const;

private:
    bool isNumber_ = false;
    double number_ = 0;
    std::string text_;
};

// Folds in its kind and content, so that two states with the same digest hold the same value.
void addTo(Digest& digest, const Value& value);

// Refers to a field of any kind, or to none: then it reads as not-a-number and ignores stores.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(Real& field) : field_(&field) {}
    FieldRef(Integer& field) : field_(&field) {}
    FieldRef(Value& field) : field_(&field) {}

    explicit operator bool() const { return field_.index() != 0; }
    Value get() const;
    void set(const Value& value) const;

private:
    std::variant<std::monostate, Real*, Integer*, Value*> field_;
};

}  // namespace kavozel
