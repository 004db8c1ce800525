/*
 * Gives access to the record's fields by name, through a table that pairs each name in fields.def
 * with a pointer to its member. Both functions apply those pointers to the live MyGlobals, and
 * std::visit picks the code for the field's type.
 */
#include <cmath>

#include "headless/lookup.hpp"

namespace kavozel {
namespace {

struct Entry {
    std::string_view name;
    std::variant<Real Record::*, Integer Record::*, Value Record::*> member;
};

constexpr Entry entries[] = {
#define FIELD(Kind, name) {#name, &Record::name},
#include "record/fields.def"
#undef FIELD
};

bool same(const Value& a, const Value& b) { return a.sameAs(b); }
bool same(Integer a, Integer b) { return a == b; }
// NaN equals nothing, itself included, so without the second test a field that is NaN in both
// records would count as changed.
bool same(Real a, Real b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

FieldRef fieldNamed(std::string_view name) {
    const auto* found = std::ranges::find(entries, name, &Entry::name);
    if (found == std::end(entries)) return {};
    return std::visit([](auto member) { return FieldRef(MyGlobals.*member); }, found->member);
}

// The names come in the order of fields.def.
std::vector<std::string> fieldsChangedSince(const Record& before) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        const auto unchanged = [&before](auto member) { return same(MyGlobals.*member, before.*member); };
        if (!std::visit(unchanged, entry.member)) names.emplace_back(entry.name);
    }
    return names;
}

}  // namespace kavozel
