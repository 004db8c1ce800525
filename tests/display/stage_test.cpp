/*
 * Exercises the stage with a robot's pointer and with keys, and then the damage between scenes.
 * The stage tests build their elements on the page of a blank host, while the damage test needs
 * only a bare page. Counters in the listeners show which elements heard an event.
 */
#include <gtest/gtest.h>

#include "display/scene.hpp"
#include "headless/blank_host.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

TEST(Stage, AClickNeedsItsPressAndReleaseOnOneUncoveredElement) {
    BlankHost host;
    int clicks = 0;
    Element& button = addButton(host.stage.page(), "Go", {0, 0, 50, 50}, "");
    // Registering one name twice must leave one listener, so the click counts once.
    for (int twice = 0; twice < 2; ++twice) button.onClick("GoClick", [&] { ++clicks; });
    host.robot.click("Go");
    EXPECT_EQ(clicks, 1);

    // None of these is a click: released outside, pressed outside, and let go before a release.
    host.robot.press("Go");
    host.robot.up({90, 90});
    host.robot.down({90, 90});
    host.robot.up({25, 25});
    host.robot.press("Go");
    host.stage.letGo();
    host.stage.page().add({0, 0, 50, 50}).solid = true;
    EXPECT_THROW(host.robot.click("Go"), std::runtime_error);
    EXPECT_EQ(clicks, 1);
}

TEST(Stage, AnElementThatAListenerRemovesHearsNoMore) {
    BlankHost host;
    Element& page = host.stage.page();
    // As a pop-up that is made anew drops the panel that was pressed, while the release goes round.
    Element& remover = page.add();
    int clicks = 0;
    int releases = 0;
    Element& button = addButton(page, "Go", {0, 0, 50, 50}, "");
    button.onClick("GoClick", [&] { ++clicks; });
    button.listen(Event::release, "Count", [&](const Pointer&) { ++releases; });
    // The remover was added to the page before the button and has to hear the release first for
    // the count to stay at 0.
    remover.listen(Event::release, "Drop", [&](const Pointer&) { page.remove(button); });
    host.robot.click("Go");
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(clicks, 0);
}

// Always made in one place, as an allocator may make a new element where a freed one stood.
struct MadeInOnePlace : Element {
    // A second element lands on the storage of the first, so only one may be alive at a time.
    static void* operator new(std::size_t) { return room; }
    static void operator delete(void*) {}
    alignas(Element) static inline unsigned char room[sizeof(Element)];
};

TEST(Stage, KnowsAnElementByItselfAndNotByWhereItStood) {
    BlankHost host;
    Element& page = host.stage.page();
    Element& remover = page.add();
    auto& pressed = page.adopt(std::make_unique<MadeInOnePlace>());
    pressed.rect = {0, 0, 50, 50};
    pressed.named("Go").onClick("GoClick", [] {});
    int clicks = 0;
    Element* replacement = nullptr;
    // As a pop-up that is made anew, while the release goes round.
    remover.listen(Event::release, "Renew", [&](const Pointer&) {
        page.remove(pressed);
        replacement = &page.adopt(std::make_unique<MadeInOnePlace>());
        replacement->rect = {0, 0, 50, 50};
        replacement->named("Go").onClick("GoClick", [&] { ++clicks; });
        replacement->listen(Event::release, "Count", [&](const Pointer&) { ++clicks; });
    });
    host.robot.click("Go");
    // Without the shared address the count below would prove nothing.
    ASSERT_EQ(static_cast<void*>(replacement), static_cast<void*>(MadeInOnePlace::room));
    EXPECT_EQ(clicks, 0);
}

TEST(Stage, FieldsTakeOnlyTheirCharactersAtTheCaret) {
    BlankHost host;
    const Element& first = addEntry(host.stage.page(), "First", {0, 0, 99, 44}, "0123456789", 5);
    const Element& second = addEntry(host.stage.page(), "Second", {0, 50, 99, 44}, "0123456789", 5);
    // The "x" and the "-" are refused, which leaves 123. Left and backspace then take out the 2,
    // and the digits typed next go in between 1 and 3 until the limit of 5 is reached: 1, 987, 3.
    host.robot.type("First", "1x2-3");
    for (const Key key : {Key::left, Key::backspace}) host.stage.key(key);
    host.stage.type("9, 8 and 7654");
    EXPECT_EQ(first.text, "19873");
    host.stage.key(Key::tab);
    host.stage.type("4");
    EXPECT_EQ(second.text, "4");
}

TEST(Damage, CoversWhatChangedAndNothingElse) {
    Element page;
    Element& label = page.add({10, 10, 100, 20}, theme::body, "one");
    page.add({500, 500, 100, 20}, theme::body, "other");
    Damage damage;
    // The first call only notes the scene, so that the next has something to compare with.
    damage.since(sceneOf(page));
    EXPECT_TRUE(damage.since(sceneOf(page)).empty());

    // x shifts the element from its rect: 10 to 110 becomes 40 to 140, and one area covers both
    // places.
    label.x = 30;
    const std::vector<Rect> areas = damage.since(sceneOf(page));
    ASSERT_EQ(areas.size(), 1);
    EXPECT_EQ(areas[0].x, 10);
    EXPECT_EQ(areas[0].right(), 140);
}

}  // namespace
}  // namespace kavozel
