/*
 * Checks that an aggregate can be digested, copied and replayed through a tape with no member
 * named, and that types holding pointers are refused at compile time.
 */
#include <gtest/gtest.h>

#include "display/tape.hpp"

namespace kavozel {
namespace {

// A member added here needs the asserted count raised and a change added to the list in the test.
struct Kept {
    double wish = 0;
    std::string said;
    std::optional<std::string> product;
    std::map<std::string, std::string> left;
    std::vector<int> years;
    bool held = false;
};

static_assert(memberCount<Kept> == 6);

// True if the call compiles, so a refused type gives false instead of an error.
template <class Member>
constexpr bool taped = requires(Tape tape, Member member) {
    tape(member);
};
static_assert(taped<Kept> && taped<std::optional<double>>);
static_assert(!taped<const Kept*> && !taped<std::optional<int*>> && !taped<std::vector<const char*>> &&
              !taped<std::map<std::string, Kept*>>);

std::size_t digestOf(Kept& kept) {
    Digest digest;
    Tape tape(digest);
    tape(kept);
    return digest.value();
}

// Each member of an aggregate goes on the tape without being named: into the digest, out in a copy, and
// back, where a copy names the first that differs by its place.
TEST(Tape, TakesEveryMemberOfAnAggregate) {
    const Kept before{.wish = 2, .said = "gone", .product = "QN|Tovra", .left = {{"a", "b"}}, .years = {1}};
    // In the order of the members, as the index is the number expected in "kept, member 2" and the
    // like.
    const std::vector<std::function<void(Kept&)>> changes = {
        [](Kept& kept) { kept.wish = 3; },           [](Kept& kept) { kept.said.clear(); },
        [](Kept& kept) { kept.product.reset(); },    [](Kept& kept) { kept.left["a"] = "c"; },
        [](Kept& kept) { kept.years.push_back(2); }, [](Kept& kept) { kept.held = true; },
    };
    Kept kept = before;
    const std::size_t unchanged = digestOf(kept);
    Tape copy;
    copy.section([] { return "kept"; });
    copy(kept);
    for (std::size_t member = 0; member < changes.size(); ++member) {
        Kept changed = before;
        changes[member](changed);
        EXPECT_NE(digestOf(changed), unchanged) << "member " << member;
        Tape other;
        other.section([] { return "kept"; });
        other(changed);
        EXPECT_EQ(copy.firstDifference(other), "kept, member " + std::to_string(member));

        // The replay overwrites the changed member with the copied value, so the digest is the old
        // one again and nothing is left on the tape.
        Tape back = copy.replay();
        back(changed);
        EXPECT_TRUE(back.usedUp());
        EXPECT_EQ(digestOf(changed), unchanged) << "member " << member;
    }
}

}  // namespace
}  // namespace kavozel
