#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

namespace kavozel {

// Folds values into one number that tells states apart. Reals go in by their bits, so that two states
// with the same digest hold the very same numbers.
class Digest {
public:
    void add(std::size_t bits) { value_ = (std::rotl(value_, 23) ^ bits) * 0x9E3779B97F4A7C15; }
    void add(double real) { add(std::bit_cast<std::size_t>(real)); }
    void add(long double real) {
        const auto rounded = static_cast<double>(real);
        add(rounded);
        add(static_cast<double>(real - rounded));
    }
    void add(std::string_view text) {
        add(text.size());
        add(std::hash<std::string_view>{}(text));
    }
    void add(const void* address) { add(std::bit_cast<std::size_t>(address)); }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0;
};

}  // namespace kavozel
