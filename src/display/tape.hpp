#pragma once

#include <any>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "display/digest.hpp"
#include "display/members.hpp"

namespace kavozel {

// Folds one member into a digest, whatever its kind.
template <class Number>
requires std::is_integral_v<Number> || std::is_enum_v<Number>
void addTo(Digest& digest, Number number) { digest.add(static_cast<std::size_t>(number)); }
inline void addTo(Digest& digest, double real) { digest.add(real); }
inline void addTo(Digest& digest, long double real) { digest.add(real); }
inline void addTo(Digest& digest, const std::string& text) { digest.add(std::string_view(text)); }
template <class Pointee>
void addTo(Digest& digest, Pointee* address) {
    digest.add(static_cast<const void*>(address));
}
template <class Item>
void addTo(Digest& digest, const std::optional<Item>& item) {
    digest.add(std::size_t{item.has_value()});
    if (item) addTo(digest, *item);
}
template <class Item>
void addTo(Digest& digest, const std::vector<Item>& items) {
    digest.add(items.size());
    for (const Item& item : items) addTo(digest, item);
}
template <class Key, class Item>
void addTo(Digest& digest, const std::map<Key, Item>& items) {
    digest.add(items.size());
    for (const auto& [key, item] : items) {
        addTo(digest, key);
        addTo(digest, item);
    }
}

// Whether a member holds an address, which would point into the object that it was copied from.
template <class Member>
inline constexpr bool holdsAddress = std::is_pointer_v<Member>;
template <class Item>
inline constexpr bool holdsAddress<std::optional<Item>> = holdsAddress<Item>;
template <class Item>
inline constexpr bool holdsAddress<std::vector<Item>> = holdsAddress<Item>;
template <class Key, class Item>
inline constexpr bool holdsAddress<std::map<Key, Item>> = std::is_pointer_v<Key> || holdsAddress<Item>;

// What an object keeps beside its elements that input can change, in one aggregate, which goes on a tape
// member by member: the fault net runs the tape to digest the members, to copy them out, and to give them
// back to the same object built again. A cache that the object derives from them goes through `cache`: it
// is copied and given back, but not digested. An address would point into the object that was dropped, so
// the tape takes none: a pointer into one of the object's lists goes on it as its place, with `place`.
class Tape {
public:
    // Folds each member into the digest.
    explicit Tape(Digest& digest) : digest_(&digest) {}
    // Copies each member out.
    Tape() = default;

    // A tape that gives back, in the same order, what this one copied out.
    Tape replay() const {
        Tape playing = *this;
        playing.playing_ = true;
        playing.next_ = 0;
        return playing;
    }
    bool givesBack() const { return playing_; }
    // Whether every member that was copied out has been given back.
    bool usedUp() const { return next_ == items_.size(); }

    // A member that holds an address does not compile: `place` puts a pointer on the tape.
    template <class Member>
    requires(!holdsAddress<Member>) Tape& operator()(Member& member) {
        if constexpr (Aggregate<Member>) {
            eachMemberOf(member, [this](auto& each) { (*this)(each); });
        } else if (digest_) {
            addTo(*digest_, member);
        } else if (playing_) {
            member = next<Member>();
        } else {
            Digest own;
            addTo(own, member);
            items_.push_back({member, own.value(), section_});
        }
        return *this;
    }
    template <class Member>
    Tape& cache(Member& member) {
        static_assert(!std::is_pointer_v<Member>,
                      "a pointer goes on the tape as its place in a list, by place");
        if (playing_) {
            member = next<Member>();
        } else if (!digest_) {
            items_.push_back({member, 0, section_});
        }
        return *this;
    }
    // A pointer to one of a list's items, or to none, which goes on the tape as its place in the list.
    template <class Pointer, class List, class Projection>
    Tape& place(Pointer& member, const List& list, Projection pointerOf) {
        std::size_t index = 0;
        while (index < list.size() && pointerOf(list[index]) != member) ++index;
        (*this)(index);
        if (playing_) member = index < list.size() ? pointerOf(list[index]) : nullptr;
        return *this;
    }
    // Names the members that follow, for telling where two copies differ; the name is only worked out
    // for a copy.
    template <class Name>
    void section(const Name& name) {
        if (!digest_ && !playing_) section_ = name();
    }

    // Where two copies first differ: the section and the place of the member in it; or the empty text.
    std::string firstDifference(const Tape& other) const {
        for (std::size_t each = 0; each < std::max(items_.size(), other.items_.size()); ++each) {
            if (each >= items_.size() || each >= other.items_.size()) return "the number of members";
            const Item& mine = items_[each];
            const Item& theirs = other.items_[each];
            if (mine.digest != theirs.digest || mine.section != theirs.section)
                return mine.section + ", member " + std::to_string(each - first(each));
        }
        return {};
    }

private:
    struct Item {
        std::any value;
        std::size_t digest;
        std::string section;
    };

    template <class Member>
    Member next() {
        if (next_ >= items_.size())
            throw std::logic_error("a page built again keeps more than the one shown");
        const Member* member = std::any_cast<Member>(&items_[next_++].value);
        if (!member) throw std::logic_error("a page built again keeps other members than the one shown");
        return *member;
    }
    // Where the section of this item begins.
    std::size_t first(std::size_t item) const {
        while (item > 0 && items_[item - 1].section == items_[item].section) --item;
        return item;
    }

    Digest* digest_ = nullptr;
    bool playing_ = false;
    std::vector<Item> items_;
    std::size_t next_ = 0;
    std::string section_;
};

}  // namespace kavozel
