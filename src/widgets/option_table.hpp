#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <string_view>

// A plan's table of what each of its options means, one row for each option, found by the text that the
// option stores.
namespace kavozel {

// The row whose key is this text, or null: before any choice, or for an option that the table leaves out.
template <std::ranges::range Rows, class Key>
constexpr const std::ranges::range_value_t<Rows>* rowFor(const Rows& rows, std::string_view text, Key key) {
    const auto found = std::ranges::find_if(
        rows, [text, key](const auto& row) { return std::string_view(std::invoke(key, row)) == text; });
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

// The same, where an option not chosen yet counts as the first.
template <std::ranges::range Rows, class Key>
constexpr const std::ranges::range_value_t<Rows>& rowOrFirst(const Rows& rows, std::string_view text,
                                                             Key key) {
    const auto* found = rowFor(rows, text, key);
    return found ? *found : *std::ranges::begin(rows);
}

}  // namespace kavozel
