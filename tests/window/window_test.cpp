// The window on Qt's offscreen platform, under rough handling.
#include "window/window.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include "headless/blank_host.hpp"
#include "headless/lookup.hpp"
#include "headless/offscreen.hpp"
#include "support/adviser.hpp"
#include "support/pictures.hpp"
#include "support/promise.hpp"
#include "support/seen.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// Delivers the event before returning, so a test can check its effect on the next line. The one
// point serves as local and global position, and the left button counts as held in each type, a
// release included.
void send(Window& window, QEvent::Type type, Point at) {
    const QPointF position(static_cast<double>(at.x), static_cast<double>(at.y));
    QMouseEvent event(type, position, position, Qt::LeftButton, Qt::LeftButton, {});
    QGuiApplication::sendEvent(&window, &event);
}

// Works off the events that resizing and showing leave waiting, so the input that a test sends
// next meets the window at its new size.
void resize(Window& window, int width, int height) {
    window.resize(width, height);
    window.show();
    QGuiApplication::processEvents();
}

// Page units go to the window unscaled, so this needs a window of 1280 by 800, where the two
// agree.
void click(Window& window, Adviser& adviser, std::string_view path) {
    const Point at = Robot::grip(adviser.find(path));
    send(window, QEvent::MouseButtonPress, at);
    send(window, QEvent::MouseButtonRelease, at);
}

// The next operation that a panel calls fails, as a fault in its code would.
struct NextCallFails {
    // Disarms itself before it throws, so the operations called afterwards, as while the page is
    // put back, go through.
    NextCallFails() {
        Page::observer = [this](Operation operation) {
            if (std::exchange(armed, false))
                throw std::logic_error(std::string(nameOf(operation)) + " failed");
        };
    }
    // The observer holds a pointer to this very object, so a copy must not exist and the
    // destructor has to take the observer away.
    NextCallFails(const NextCallFails&) = delete;
    ~NextCallFails() { Page::observer = nullptr; }

    bool armed = true;
};

TEST(Window, ADragSurvivesAResizeAndEndsWithTheFocus) {
    offscreenPainter();
    Adviser adviser("QN");
    Window window(adviser.stage());
    resize(window, 1280, 800);
    send(window, QEvent::MouseButtonPress, Robot::grip(adviser.find("SliderInsuredAgeQN_QN_mc")));
    resize(window, 640, 600);
    // At a width of 640 the page is drawn at half size, so the page's x of 272 + 110 = 382 lies at
    // 191 in the window.
    send(window, QEvent::MouseMove, {(272 + 110) / 2.0L, 5});
    EXPECT_EQ(adviser.text("CurrentAge_txt"), "26");

    QFocusEvent lost(QEvent::FocusOut);
    QGuiApplication::sendEvent(&window, &lost);
    // No release was sent. Had the loss of focus left the drag going, this move far to the right
    // would change the age.
    send(window, QEvent::MouseMove, {600, 5});
    EXPECT_EQ(adviser.text("CurrentAge_txt"), "26");
    EXPECT_EQ(brokenPromise(adviser.app()), "");
}

TEST(Window, AFaultCostsTheLastInputAndNotTheWindow) {
    offscreenPainter();
    Adviser adviser("QN");
    adviser.app().net().catchFaults();
    Window window(adviser.stage());
    resize(window, 1280, 800);
    // Takes the page away from its opening state, so a put-back that lost earlier inputs would
    // show in the comparison.
    adviser.slide("Entry age", 47);
    click(window, adviser, "ChooseRiderWhich_BTN");
    // The press went in, and only its release faulted: all but the pointer is as before the click.
    const auto withoutThePointer = [&adviser] {
        std::vector<std::string> lines = seen(adviser.app());
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("pointer "); });
        // Hovering follows the pointer, so its mark is cut off too: " over" is five characters,
        // and "A over" is compared as "A".
        for (std::string& line : lines) {
            if (line.ends_with(" over")) line.resize(line.size() - 5);
        }
        return lines;
    };
    const std::vector<std::string> before = withoutThePointer();
    const double premium = MyGlobals.Premium;
    {
        NextCallFails fault;
        click(window, adviser, "QN_PopUpRider_mc.RegIn_ADDL_MC");
        // Proves that the click reached an operation. The end of this scope then removes the
        // observer, before the page is compared and clicked again.
        ASSERT_FALSE(fault.armed);
    }
    EXPECT_EQ(withoutThePointer(), before);
    EXPECT_EQ(MyGlobals.Premium, premium);
    EXPECT_TRUE(adviser.shown("Fault_txt"));
    EXPECT_EQ(adviser.text("Fault_txt"), FaultNet::faultNotice);
    EXPECT_EQ(blemish(adviser.app()), "");

    // The window goes on answering, and the next change takes the notice away.
    click(window, adviser, "QN_PopUpRider_mc.RegIn_ADDL_MC");
    EXPECT_EQ(MyGlobals.RiderWhich.text(), "ADDL ##");
    EXPECT_FALSE(adviser.shown("Fault_txt"));
    EXPECT_EQ(brokenPromise(adviser.app()), "");
}

TEST(App, AFaultStopsATestThatDoesNotCatchIt) {
    Adviser adviser("QN");
    adviser.click("ChooseRiderWhich_BTN");
    NextCallFails fault;
    // Without catchFaults the exception passes through the click to the caller.
    EXPECT_THROW(adviser.click("QN_PopUpRider_mc.RegIn_ADDL_MC"), std::logic_error);
}

TEST(Window, APastedNovelLeavesOnlyItsFirstDigits) {
    offscreenPainter();
    BlankHost host;
    const Element& entry = addEntry(host.stage.page(), "Entry", {0, 0, 200, 44}, "0123456789", 9);
    Window window(host.stage);
    resize(window, 1280, 800);
    host.robot.click("Entry");
    // Each line holds the digits 1, 2 and 3, so three lines fill the nine places and the rest is
    // dropped.
    QGuiApplication::clipboard()->setText(
        QString("Chapter 12, in which ₹ 3 goes missing.\n").repeated(50000));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::sendEvent(&window, &paste);
    EXPECT_EQ(entry.text, "123123123");
}

TEST(Painter, RepaintingOnlyTheDamageLeavesNoTraceAtAnOddScale) {
    // An uneven scale puts edges between device pixels, where a repaint that covers too little
    // would leave a seam.
    constexpr double scale = 1.37;
    Painter& painter = offscreenPainter();
    Adviser adviser("QN");
    Damage damage;
    QImage screen = painter.picture(sceneOf(adviser.stage().page()), scale);
    const auto repaint = [&] {
        const Scene scene = sceneOf(adviser.stage().page());
        QPainter device(&screen);
        device.scale(scale, scale);
        for (const Rect& area : damage.since(scene))
            painter.paint(device, scene, Painter::pixelsOf(area, device.transform()));
    };
    // Gives damage its first scene, so that the later calls repaint just what changed since the
    // one before.
    repaint();
    adviser.slide("Entry age", 47);
    repaint();
    adviser.click("ChooseRiderWhich_BTN");
    repaint();
    adviser.click("QN_PopUpRider_mc.RegIn_ADDL_MC");
    repaint();
    EXPECT_TRUE(alike(screen, painter.picture(sceneOf(adviser.stage().page()), scale)));
}

}  // namespace
}  // namespace kavozel
