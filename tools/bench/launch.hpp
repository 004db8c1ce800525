#pragma once

#include <QString>
#include <vector>

namespace kavozel {

struct Launch {
    double secondsToPicture;
    double peakMegabytes;
    double idleProcessorShare;
};

// Starts each program on an empty screen a few times, in turn, so that a busy spell of the machine falls on
// both alike, and gives the best of each measure for each.
std::vector<Launch> measureLaunches(const std::vector<QString>& programs);

}  // namespace kavozel
