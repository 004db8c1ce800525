#pragma once

#include <QString>

namespace kavozel {

struct Launch {
    double secondsToPicture;
    double peakMegabytes;
    double idleProcessorShare;
};

// Starts a program on an empty screen a few times, and gives the best of each measure.
Launch measureLaunch(const QString& program);

}  // namespace kavozel
