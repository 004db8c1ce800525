/*
 * Checks the limits of a stepper, when it calls the host, and how it repeats while held. Amounts
 * are read back from the text or from the record that mirrors it.
 */
#include "widgets/stepper.hpp"

#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(Stepper, KeepsItsFloorAndCeiling) {
    const struct {
        const char* before;
        // The step is 10000. Subtracting lands on the floor of 50000 even from 100, and ignores
        // the ceiling. Adding tests the ceiling before the step, so 98000 goes to 108000 while
        // 100000 stays; a ceiling that is not a number stops it too.
        const char* button;
        double ceiling;
        const char* after;
    } cases[] = {{"55000", "Subtract_MC", 0, "50000"}, {"100", "Subtract_MC", 0, "50000"},
                 {"", "Add_MC", 1e5, "10000"},         {"98000", "Add_MC", 1e5, "108000"},
                 {"100000", "Add_MC", 1e5, "100000"},  {"50000", "Add_MC", notANumber, "50000"}};
    for (const auto& each : cases) {
        BlankHost host;
        host.place("Stepper_TovraRiderSumAssured02_MC_319");
        // Set after the panel is placed, which works because the ceiling is read at the click.
        MyGlobals.QN_Rider_SAMax = each.ceiling;
        host.write("QN_Rider_SumAssured_txt", each.before);
        host.click(each.button);
        EXPECT_EQ(host.text("QN_Rider_SumAssured_txt"), each.after) << each.before;
    }
}

TEST(Stepper, CallsTheHostAfterAnAddAndBeforeASubtract) {
    BlankHost host;
    host.place("Stepper_TovraSumAssured01_MC_299");
    host.write("QN_SumAssured_txt", 5000000);
    std::vector<std::string> seen;
    host.onCall = [&](auto&&...) { seen.push_back(host.text("QN_SumAssured_txt")); };
    // The second subtraction is there to show that the first took effect, since the host sees each
    // amount before it is lowered.
    for (const char* button : {"Add_MC", "Subtract_MC", "Subtract_MC"}) host.click(button);
    EXPECT_EQ(seen, (std::vector<std::string>{"5100000", "5100000", "5000000"}));
}

TEST(Stepper, AHoldAddsOnceAFrameUntilAReleaseAnywhere) {
    BlankHost host;
    host.stage.page().adopt(create(
        Stepper{.name = "S", .holds = true, .text = "T", .step = 10, .floor = 0, .mirror = MyGlobals.Premium},
        host));
    // Pressed and released with no frame between, so nothing is added, then or in the frames
    // after.
    host.robot.click("S.Add_MC");
    host.robot.frames(2);
    EXPECT_EQ(host.text("T"), "");
    host.robot.press("S.Add_MC");
    host.robot.move(nowhere);
    // Three frames held at a step of 10 make the 30 expected below, though the pointer has left
    // the button.
    host.robot.frames(3);
    host.robot.release();
    host.robot.frames(2);
    EXPECT_EQ(MyGlobals.Premium, 30);
}

}  // namespace
}  // namespace kavozel
