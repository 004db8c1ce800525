/*
 * Times a program from its start until a pixel of the X screen lights up, then reads its peak
 * memory and idle processor use from /proc. One launch waits for a dark screen first, so that an
 * earlier window is not taken for the new one, and kills its process at the end. The launches go
 * round the programs in turn, and the least of each figure is kept.
 */
#include "launch.hpp"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <fstream>

namespace kavozel {
namespace {

bool screenIsLit() {
    return qGray(QGuiApplication::primaryScreen()->grabWindow(0, 4, 790, 1, 1).toImage().pixel(0, 0)) > 128;
}

// The number that follows a word in one of the process's files, or the first number in it.
double reading(const QProcess& process, const std::string& file, const std::string& after = "") {
    std::ifstream words("/proc/" + std::to_string(process.processId()) + "/" + file);
    // Stops at the word itself, so the next read takes its number. With no word given the loop
    // never runs, and the first number is read.
    for (std::string word; word != after && words >> word;) {
    }
    double value = 0;
    words >> value;
    return value;
}

Launch launchOnce(const QString& program) {
    while (screenIsLit()) QThread::msleep(1);
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(program, QStringList());
    while (!screenIsLit()) {
        if (clock.hasExpired(10000)) qFatal("%s shows nothing", qPrintable(program));
        QThread::usleep(500);
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

    QThread::msleep(200);
    const double busyBefore = reading(process, "schedstat");
    QThread::msleep(500);
    // schedstat counts nanoseconds: 5e6 more over the pause of 5e8 gives a share of 0.01.
    const Launch launch{seconds, reading(process, "status", "VmHWM:") / 1024,
                        (reading(process, "schedstat") - busyBefore) / 5e8};
    process.kill();
    process.waitForFinished();
    return launch;
}

}  // namespace

std::vector<Launch> measureLaunches(const std::vector<QString>& programs) {
    std::vector<Launch> best;
    for (const QString& program : programs) best.push_back(launchOnce(program));
    for (int run = 0; run < 6; ++run) {
        for (std::size_t each = 0; each < programs.size(); ++each) {
            const Launch next = launchOnce(programs[each]);
            best[each] = {std::min(best[each].secondsToPicture, next.secondsToPicture),
                          std::min(best[each].peakMegabytes, next.peakMegabytes),
                          std::min(best[each].idleProcessorShare, next.idleProcessorShare)};
        }
    }
    return best;
}

}  // namespace kavozel
