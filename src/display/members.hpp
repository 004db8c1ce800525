#pragma once

#include <cstddef>
#include <type_traits>

namespace kavozel {

namespace members {

// Stands for any one member in a trial initialisation, which is how the members are counted.
struct Any {
    template <class Member>
    operator Member&() const;  // NOLINT(google-explicit-constructor): converts to every member
};

template <class Aggregate, class... Taken>
constexpr std::size_t count() {
    if constexpr (requires { Aggregate{Taken{}..., Any{}}; }) {
        return count<Aggregate, Taken..., Any>();
    } else {
        return sizeof...(Taken);
    }
}

}  // namespace members

// A plain struct: public members, and no constructor of its own.
template <class Kept>
concept Aggregate = std::is_aggregate_v<Kept> && std::is_class_v<Kept>;

// The number of members of an aggregate.
template <Aggregate Kept>
inline constexpr std::size_t memberCount = members::count<Kept>();

// Calls visit with each member of an aggregate, in the order in which they are declared. It binds them
// all by their count, so that no member can be passed over; an aggregate of more members than it binds
// does not compile.
template <Aggregate Kept, class Visit>
void eachMemberOf(Kept& aggregate, Visit&& visit) {
    constexpr std::size_t count = memberCount<std::remove_const_t<Kept>>;
    static_assert(count >= 1 && count <= 12, "an aggregate of more members than eachMemberOf binds");
    if constexpr (count == 1) {
        auto& [m0] = aggregate;
        visit(m0);
    } else if constexpr (count == 2) {
        auto& [m0, m1] = aggregate;
        visit(m0);
        visit(m1);
    } else if constexpr (count == 3) {
        auto& [m0, m1, m2] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
    } else if constexpr (count == 4) {
        auto& [m0, m1, m2, m3] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
    } else if constexpr (count == 5) {
        auto& [m0, m1, m2, m3, m4] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
    } else if constexpr (count == 6) {
        auto& [m0, m1, m2, m3, m4, m5] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
    } else if constexpr (count == 7) {
        auto& [m0, m1, m2, m3, m4, m5, m6] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
    } else if constexpr (count == 8) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
        visit(m7);
    } else if constexpr (count == 9) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
        visit(m7);
        visit(m8);
    } else if constexpr (count == 10) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
        visit(m7);
        visit(m8);
        visit(m9);
    } else if constexpr (count == 11) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
        visit(m7);
        visit(m8);
        visit(m9);
        visit(m10);
    } else if constexpr (count == 12) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = aggregate;
        visit(m0);
        visit(m1);
        visit(m2);
        visit(m3);
        visit(m4);
        visit(m5);
        visit(m6);
        visit(m7);
        visit(m8);
        visit(m9);
        visit(m10);
        visit(m11);
    }
}

}  // namespace kavozel
