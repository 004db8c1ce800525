#include "display/clock.hpp"

#include <ctime>

namespace kavozel {
namespace {

std::optional<int> fixedYear;

}  // namespace

int currentYear() {
    if (fixedYear) return *fixedYear;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void setCurrentYear(std::optional<int> year) { fixedYear = year; }

std::optional<int> stoppedYear() { return fixedYear; }

}  // namespace kavozel
