/*
 * Checks the QN panels by clicking their buttons on a BlankHost and reading MyGlobals, the text
 * fields and the host calls. The term test looks at the final state. The popup test looks at the
 * record while a click is still running, through the onCall hook, and the rider test compares the
 * order of the calls.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

using Calls = std::vector<std::string>;

TEST(QnPanels, TermChoicesSetTheirBounds) {
    const struct {
        const char* set;
        const char* button;
        int age;
        const char* option;
        // Paying till 60 at age 18 takes 60 - 18 = 42 premiums, so cover runs from 43 to 85 - 18 =
        // 67. At age 50 it takes 10, and the shortest cover is 15 instead of 11.
        double term, shortest, longest;
    } cases[] = {
        {"PopUpTovraAge50PPT_mc_308", "TovraPPT_TA60Pay_MC", 18, "Option 1", 42, 43, 67},
        {"PopUpTovraAge50PPT_mc_308", "TovraPPT_TA60Pay_MC", 50, "Option 1", 10, 15, 35},
        {"PopUpTovraAge50PPT_mc_308", "TovraPPT_Reg_MC", 34, "Option 1", 10, 10, 51},
        {"PopUpTovraAge50PPT_mc_308", "TovraPPT_Reg_MC", 34, "Option 2", 10, 10, 50},
        {"PopUpTovraAge65PPT_mc_309", "TovraPPT_10Pay_MC", 65, "Option 1", 10, 15, 20},
        {"PopUpTovraAge70PPT_mc_310", "TovraPPT_5Pay_MC", 70, "Option 1", 5, 10, 15},
        {"PopUpTovra51012PPT_mc_311", "TovraPPT_12Pay_MC", 30, "Option 3", 12, 55, 55},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.set) + " " + each.button);
        BlankHost host;
        MyGlobals.CurrentAge = each.age;
        // The option matters for the upper bound: regular pay at 34 reaches 85 - 34 = 51 under
        // Option 1 but stops at 50 under Option 2.
        MyGlobals.QN_WhichOption = each.option;
        host.place(each.set);
        host.click(each.button);
        EXPECT_EQ(host.own(each.button).page(), 2);
        EXPECT_EQ(MyGlobals.QN_PPT2, each.term);
        EXPECT_EQ(MyGlobals.PT_Min, each.shortest);
        // The click also fills in the policy term, starting it at the shortest one allowed.
        EXPECT_EQ(host.number("QN_PolicyTerm_txt"), each.shortest);
        EXPECT_EQ(MyGlobals.PT_Max, each.longest);
    }
}

TEST(QnPanels, TheTwoOptionPopupResetsTheTermBeforeItStores) {
    BlankHost host;
    host.place("QN_PopUpOptions2_mc_305");
    Calls seen;
    // Runs inside the host call, so it records the fields as they stand in the middle of the
    // click. The first call must find the new paying term with the option still empty, the second
    // must find both.
    host.onCall = [&](auto&&...) {
        seen.push_back(MyGlobals.QN_PPT.text() + "/" + MyGlobals.QN_WhichOption.text());
    };
    host.click("Option2_MC");
    EXPECT_EQ(seen, (Calls{"5 Pay/", "5 Pay/Option 2"}));
}

TEST(QnPanels, TheAccidentalRiderIsForAges18To65) {
    // The second part is "taken", or else the age as the message prints it. Both edges are tried
    // from both sides, and an empty age is refused with nothing after "age ".
    const std::pair<Value, std::string> cases[] = {
        {17, "17"}, {18, "taken"}, {65, "taken"}, {66, "66"}, {"", ""}};
    for (const auto& [age, outcome] : cases) {
        BlankHost host;
        MyGlobals.CurrentAge = age;
        host.place("QN_PopUpRider_mc_316");
        host.click("RegIn_ADDL_MC");
        const bool taken = outcome == "taken";
        EXPECT_EQ(MyGlobals.RiderWhich.text(), taken ? "ADDL ##" : "");
        EXPECT_EQ(host.text("errorMsg_txt"), taken ? "" : "ADDL Rider is not allowed for age " + outcome);
        // A rider that is taken puts Cal_RSA ahead of the two calls that a refusal makes as well.
        EXPECT_EQ(host.calls, (taken ? Calls{"Cal_RSA", "selectADDL", "Chk_ADDL_Age"}
                                     : Calls{"selectADDL", "Chk_ADDL_Age"}));
    }
}

}  // namespace
}  // namespace kavozel
