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

template <class Visit, class... Member>
void each(Visit& visit, Member&... member) {
    (visit(member), ...);
}

}  // namespace members

// A plain struct: public members, and no constructor of its own.
template <class Kept>
concept Aggregate = std::is_aggregate_v<Kept> && std::is_class_v<Kept>;

// The number of members of an aggregate.
template <Aggregate Kept>
inline constexpr std::size_t memberCount = members::count<Kept>();

// Calls visit with each member of an aggregate, in the order in which they are declared. It binds them
// all by their count, so that no member can be passed over: a count that were wrong would not compile.
template <Aggregate Kept, class Visit>
void eachMemberOf(Kept& aggregate, Visit&& visit) {
    constexpr std::size_t count = memberCount<std::remove_const_t<Kept>>;
    static_assert(count >= 1 && count <= 8, "an aggregate of more members than eachMemberOf binds");
    if constexpr (count == 1) {
        auto& [m0] = aggregate;
        members::each(visit, m0);
    } else if constexpr (count == 2) {
        auto& [m0, m1] = aggregate;
        members::each(visit, m0, m1);
    } else if constexpr (count == 3) {
        auto& [m0, m1, m2] = aggregate;
        members::each(visit, m0, m1, m2);
    } else if constexpr (count == 4) {
        auto& [m0, m1, m2, m3] = aggregate;
        members::each(visit, m0, m1, m2, m3);
    } else if constexpr (count == 5) {
        auto& [m0, m1, m2, m3, m4] = aggregate;
        members::each(visit, m0, m1, m2, m3, m4);
    } else if constexpr (count == 6) {
        auto& [m0, m1, m2, m3, m4, m5] = aggregate;
        members::each(visit, m0, m1, m2, m3, m4, m5);
    } else if constexpr (count == 7) {
        auto& [m0, m1, m2, m3, m4, m5, m6] = aggregate;
        members::each(visit, m0, m1, m2, m3, m4, m5, m6);
    } else if constexpr (count == 8) {
        auto& [m0, m1, m2, m3, m4, m5, m6, m7] = aggregate;
        members::each(visit, m0, m1, m2, m3, m4, m5, m6, m7);
    }
}

}  // namespace kavozel
