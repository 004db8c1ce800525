#pragma once

#include <functional>

#include "record/field.hpp"

// Values that a description reads afresh at every use.
namespace kavozel {

using Condition = std::function<bool()>;

// A whole constant, a record field or a function. A sum such as `MyGlobals.PPT + 1` would be worked
// out once and go stale, so it does not compile: put it in a lambda.
class Quantity {
public:
    Quantity() : Quantity([] { return notANumber; }) {}
    template <std::same_as<int> Constant>
    Quantity(Constant constant) : read_([constant] { return constant; }) {}
    Quantity(Real& field) : Quantity(FieldRef(field)) {}
    Quantity(Integer& field) : Quantity(FieldRef(field)) {}
    Quantity(Value& field) : Quantity(FieldRef(field)) {}
    Quantity(FieldRef field) : read_([field]() -> double { return field.get(); }) {}
    template <class Function>
    Quantity(Function read) requires(!std::same_as<Function, Quantity> && std::invocable<Function>)
        : read_(std::move(read)) {}

    double operator()() const { return read_(); }

private:
    std::function<double()> read_;
};

// A literal text or whole number, a function that gives one, or nothing.
class Phrase {
public:
    Phrase() = default;
    Phrase(const char* text) : literal_(text), given_(true) {}
    Phrase(std::string text) : literal_(std::move(text)), given_(true) {}
    template <std::same_as<int> Constant>
    Phrase(Constant number) : literal_(number), given_(true) {}
    template <class Function>
    Phrase(Function read) requires(!std::same_as<Function, Phrase> && std::invocable<Function>)
        : read_(std::move(read)), given_(true) {}

    explicit operator bool() const { return given_; }
    Value operator()() const { return read_ ? read_() : literal_; }

private:
    Value literal_;
    std::function<Value()> read_;
    bool given_ = false;
};

}  // namespace kavozel
