#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "host/app.hpp"
#include "window/window.hpp"

namespace {

[[noreturn]] void exitWithoutDisplay() {
    std::fputs("kavozel: cannot open a display\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// Left to itself, Qt answers a missing display with a screenful of advice and an abort.
void whileConnecting(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) exitWithoutDisplay();
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing here is a desktop widget or drawn by OpenGL, so spare the time that both take to load.
    QGuiApplication::setDesktopSettingsAware(false);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QtMessageHandler usual = qInstallMessageHandler(whileConnecting);
    const QGuiApplication qt(argc, argv);
    qInstallMessageHandler(usual);

    kavozel::App app;
    // In front of a customer a fault costs the last input, never the window; and it leaves a line behind.
    app.net().catchFaults(
        [](const std::string& line) { std::fprintf(stderr, "kavozel: %s\n", line.c_str()); });
    kavozel::Window window(app.stage());
    window.show();
    return QGuiApplication::exec();
}
