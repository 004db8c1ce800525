#include "headless/offscreen.hpp"

#include <QGuiApplication>

// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libfreetype\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace kavozel {

Painter& offscreenPainter() {
    static int count = 1;
    static char name[] = "kavozel";
    static char* arguments[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false");
        QGuiApplication::setDesktopSettingsAware(false);
        // Neither is ever destroyed: Qt does not survive the destruction of statics.
        new QGuiApplication(count, arguments);
    }
    static auto* painter = new Painter;
    return *painter;
}

}  // namespace kavozel
