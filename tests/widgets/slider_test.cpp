/*
 * Checks a slider first as plain arithmetic between position and value, then as a thumb worked by
 * the robot's pointer. The drag tests need a press on the thumb itself, after which the pointer
 * may go anywhere until it is released.
 */
#include "widgets/slider.hpp"

#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(Slider, MapsPositionsToValues) {
    const Slider whole{.range = between(28, 80)};
    const Slider fives{.range = between(20, 40), .mapping = Mapping::fiveStep};
    const Slider offGrid{.range = between(20, 32), .mapping = Mapping::fiveStep};
    const Slider halves{.range = between(1, 3), .mapping = Mapping::halfStep};
    const Slider reversed{.range = downFrom(60, 50)};
    const Slider percent{.range = between(0, 100)};
    const std::tuple<const Slider&, double, double> cases[] = {
        {percent, 72.6, 17},    {whole, 4.2, 28},  {whole, 4.2308, 29}, {whole, 440, 80},
        {fives, 0, 20},         {fives, 0.01, 25}, {fives, 110, 25},    {fives, 110.01, 30},
        {offGrid, 440, 35},     {halves, 55, 1.5}, {halves, 440, 3},    {reversed, 22, 60},
        {reversed, 22.0001, 59}};
    for (const auto& [slider, x, value] : cases) {
        EXPECT_EQ(slider.valueAt(x), value) << x;
        // The position need not come back as x, only as one that gives the same value.
        EXPECT_EQ(slider.valueAt(slider.positionOf(value)), value) << x;
    }
}

TEST(Slider, ADragFollowsThePointerAnywhereAndEndsAtTheFirstRelease) {
    BlankHost host;
    const Point thumb = Robot::grip(host.place("SliderQD_AgeCover_mc_152"));
    host.robot.down({thumb.x + 200, thumb.y});
    host.robot.move({thumb.x + 220, thumb.y});
    EXPECT_EQ(host.text("QD_AgeCover_txt"), "") << "a press on the track starts nothing";

    host.robot.down({thumb.x + 10, thumb.y});
    // The thumb was gripped 10 from its middle, so it moves 133.45 - 10 = 123.45, and the record
    // keeps 123. The height of the pointer does not matter.
    host.robot.move({thumb.x + 133.45L, 790});
    EXPECT_EQ(host.text("QD_AgeCover_txt"), "43");
    EXPECT_EQ(MyGlobals.QD_AgeCoverThumbX, 123);
    host.robot.move({5000, 0});
    host.robot.up({5000, 0});
    host.robot.move(thumb);
    EXPECT_EQ(MyGlobals.QD_AgeCover, 80);
    EXPECT_EQ(host.own("thumb").x, 440);
}

TEST(Slider, SnapsOnAReleaseAnywhereButNotOnAStrangersRelease) {
    BlankHost host;
    Element& slider = host.stage.page().adopt(create(
        Slider{.name = "S", .range = between(12, 40), .text = "T", .snaps = {{14, 18, 14, 36}}}, host));
    // On this range 80 stands for 12 + 28 * 80 / 440, about 17, which lies in the band from 14 to
    // 18 and so snaps to 14 with the thumb at 36.
    slider.child("thumb").x = 80;
    host.robot.up(nowhere);
    EXPECT_EQ(host.text("T"), "");
    host.robot.press("S.thumb");
    host.robot.up(nowhere);
    EXPECT_EQ(host.text("T"), "14");
    EXPECT_EQ(slider.child("thumb").x, 36);
}

}  // namespace
}  // namespace kavozel
