/*
 * Holds the run's single record and folds its fields into one digest. The list in
 * record/fields.def is expanded here, so a field added there joins the digest without a change in
 * this code, if an add overload takes its type.
 */
#include "record/my_globals.hpp"

#include "display/digest.hpp"

namespace kavozel {

Record::Record() = default;
Record::Record(const Record&) = default;
Record& Record::operator=(const Record&) = default;
Record::~Record() = default;

Record MyGlobals;

namespace {

void add(Digest& digest, Real field) { digest.add(static_cast<double>(field)); }

void add(Digest& digest, Integer field) { digest.add(static_cast<double>(field)); }

void add(Digest& digest, const Value& value) { addTo(digest, value); }

}  // namespace

std::size_t digestOf(const Record& record) {
    Digest digest;
// Kind goes unused: the type of the member picks the add overload.
#define FIELD(Kind, name) add(digest, record.name);
#include "record/fields.def"
#undef FIELD
    return digest.value();
}

}  // namespace kavozel
