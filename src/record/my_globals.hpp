#pragma once

#include "record/field.hpp"

namespace kavozel {

struct Record {
    // Defined once, out of line: there are a great many members.
    Record();
    Record(const Record&);
    Record& operator=(const Record&);
    ~Record();

#define FIELD(Kind, name) Kind name;
#include "record/fields.def"
#undef FIELD
};

// The one record of a run, which every panel and page reads and writes.
extern Record MyGlobals;

// All that the record holds, as one number: two records with the same digest hold the same values.
std::size_t digestOf(const Record& record);

}  // namespace kavozel
