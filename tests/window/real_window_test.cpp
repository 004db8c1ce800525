// Runs under Xvfb. The real program gets real clicks, and must show what a run in this process shows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include "headless/offscreen.hpp"
#include "support/adviser.hpp"
#include "support/pictures.hpp"

namespace kavozel {
namespace {

// Moves the real pointer, cutting the position to whole pixels, and then works the left button
// unless no action is named. A failed ASSERT here leaves only this helper, not the test that
// called it.
void xdotool(Point at, const QString& button) {
    QStringList arguments{"mousemove", QString::number(static_cast<int>(at.x)),
                          QString::number(static_cast<int>(at.y))};
    if (!button.isEmpty()) arguments << button << "1";
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0);
}

bool screenComesToShow(App& app) {
    // Drawn once, as the twin stands still while the program catches up. The screen is polled for
    // about 15 seconds, since the other process draws in its own time.
    const QImage expected = offscreenPainter().picture(sceneOf(app.page().root()));
    for (int tries = 0; tries < 150; ++tries, QThread::msleep(100)) {
        if (alike(expected, QGuiApplication::primaryScreen()->grabWindow(0).toImage())) return true;
    }
    return false;
}

TEST(RealWindow, ClicksAndADragChangeThePremium) {
    int count = 1;
    // Qt keeps references to the count and arguments, so they are declared before the application
    // and outlive it.
    char name[] = "test";
    char* arguments[] = {name, nullptr};
    // This and the environment setting have to come before the application is built; the program
    // started below inherits the latter.
    QGuiApplication::setDesktopSettingsAware(false);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QGuiApplication qt(count, arguments);
    xdotool({2, 790}, "");
    QProcess program;
    program.start(PROGRAM, QStringList());

    Adviser twin("Home", "");
    // Waits for the first page, as a click sent before the window is up would be lost.
    ASSERT_TRUE(screenComesToShow(twin.app()));
    for (const char* path : {"ChooseChannelName_BTN", "PopUpChannel_mc.Agency_MC", "GoTo_Master02_BTN",
                             "GoTo_Master03_BTN", "GoTo_QN_BTN"}) {
        // The real click goes first, because the twin's click may take away the control whose
        // place is looked up.
        xdotool(Robot::grip(twin.find(path)), "click");
        twin.click(path);
        ASSERT_TRUE(screenComesToShow(twin.app())) << path;
    }

    const double before = twin.headline();
    const Point grip = Robot::grip(twin.find("SliderInsuredAgeQN_QN_mc"));
    // Rounded down as xdotool's position is, so that both drags start at the same x and cover the
    // same 150.
    const Point from{std::floor(grip.x), grip.y};
    const Point to{from.x + 150, 760};
    xdotool(from, "mousedown");
    xdotool(to, "mouseup");
    twin.down(from);
    twin.move(to);
    twin.release();
    // Shows that the drag did something; otherwise two unchanged pictures would match and prove
    // nothing.
    EXPECT_GT(twin.headline(), before);
    EXPECT_TRUE(screenComesToShow(twin.app()));
    program.kill();
    program.waitForFinished();
}

TEST(RealWindow, WithoutADisplayItSaysSoInOneLine) {
    QProcess program;
    // The platform variable is removed as well, since a value such as offscreen would let Qt start
    // without a display.
    program.start("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", PROGRAM});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "kavozel: cannot open a display\n");
}

}  // namespace
}  // namespace kavozel
