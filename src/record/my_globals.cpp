#include "record/my_globals.hpp"

namespace kavozel {

Record::Record() = default;
Record::Record(const Record&) = default;
Record& Record::operator=(const Record&) = default;
Record::~Record() = default;

Record MyGlobals;

}  // namespace kavozel
