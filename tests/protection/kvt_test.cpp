/*
 * Drives panels on a BlankHost and checks what a choice leaves behind. A test builds the host,
 * puts the inputs into MyGlobals or a text field, places a panel by name, then clicks or drags on
 * it. Results are read back from MyGlobals, the host's text fields and its list of received calls.
 * The record is shared, so inputs go in after the host exists and before the panel is placed.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

TEST(KvtPanels, TermChoicesSetTheirBounds) {
    // Seed for the three policy-term fields. It differs from the bounds that the panels set here,
    // so a case that expects it shows that the click left that field alone.
    constexpr int kept = 99;
    const struct {
        const char* set;
        const char* button;
        int age;
        const char* variant;
        // The columns are checked against PPT2, PolicyTerm, PT_Min and PT_Max. With variant "POS"
        // at age 52 the 5-pay button gives a longest term of 65 - 52 = 13, while the 10-pay button
        // raises 13 to its shortest, 15. Paying till 60 at age 50 gives 16 premiums rather than 60
        // - 50 = 10.
        double term, policyTerm, shortest, longest;
        const char* planOption;
    } cases[] = {
        {"PopUpKVTAge65PPT_mc_428", "KVTPPT_Reg_MC", 60, "", 10, 10, 10, 40, "Regular Pay"},
        {"PopUpKVTAge65PPT_mc_428", "KVTPPT_Single_MC", 61, "", 1, 10, 10, 39, "Single Pay"},
        {"PopUpKVTAge65PPT_mc_428", "KVTPPT_12Pay_MC", 30, "", 12, 15, 15, 50, "Limited Pay"},
        {"PopUpKVTAge70PPT_mc_429", "PPT_Reg_MC", 68, "", 10, 10, 10, 17, ""},
        {"PopUpKVTPPT_mc_427", "KVTPPT_15Pay_MC", 45, "", 15, 16, 16, 55, "Limited Pay"},
        {"PopUpKVT_POS_mc_430", "KVTPPT_5Pay_MC", 52, "POS", 5, 10, 10, 13, "Limited Pay"},
        {"PopUpKVT_POS_mc_430", "KVTPPT_10Pay_MC", 52, "POS", 10, 15, 15, 15, "Limited Pay"},
        {"PopUpKVT_POS_mc_430", "KVTPPT_10Pay_MC", 52, "NonPOS", 10, 15, 15, 48, "Limited Pay"},
        {"PopUpKVT_POS_mc_430", "KVTPPT_12Pay_MC", 52, "", 12, 15, 15, kept, "Limited Pay"},
        {"PopUpKVT_PPT_mc_410", "KVTPPT_TA60Pay_MC", 35, "", 25, 65, kept, kept, ""},
        {"PopUpKVT_PPT_mc_410", "KVTPPT_Single_MC", 20, "", 1, 10, 10, 50, ""},
        {"PopUpKVTIncomePPT_mc_422", "KVTPPT_10Pay_MC", 35, "", 10, kept, kept, kept, ""},
        {"PopUpKVTIncome2PPT_mc_423", "KVTPPT_5Pay_MC", 30, "", 5, 35, 35, 70, ""},
        {"PopUpKVTIncome2PPT_mc_423", "KVTPPT_13Pay_MC", 52, "", 13, 14, 14, 48, ""},
        {"PopUpKVTIncome2PPT_mc_423", "KVTPPT_Til60Pay_MC", 18, "", 40, 47, 47, 82, ""},
        {"PopUpKVTIncome2PPT_mc_423", "KVTPPT_Til60Pay_MC", 50, "", 16, 15, 15, 50, ""},
    };
    for (const auto& each : cases) {
        // The age is part of the trace because the same panel and button occur at several ages.
        SCOPED_TRACE(std::string(each.set) + " " + each.button + " at " + plainText(each.age));
        BlankHost host;
        MyGlobals.CurrentAge = each.age;
        MyGlobals.KVT_POP_NonPOS = each.variant;
        MyGlobals.PolicyTerm = MyGlobals.PT_Min = MyGlobals.PT_Max = kept;
        host.place(each.set);
        host.click(each.button);
        EXPECT_EQ(MyGlobals.PPT2, each.term);
        EXPECT_EQ(MyGlobals.PolicyTerm, each.policyTerm);
        EXPECT_EQ(MyGlobals.PT_Min, each.shortest);
        EXPECT_EQ(MyGlobals.PT_Max, each.longest);
        EXPECT_EQ(MyGlobals.PlanOption.text(), each.planOption);
    }
}

TEST(KvtPanels, ThePolicyTermFollowsThePayingTermSlider) {
    // Single pay at 9 and limited pay at 10 give one year more than the paying term, regular pay
    // gives the same number, and single pay at 10 leaves the field empty.
    const std::tuple<const char*, double, const char*> cases[] = {{"Single Pay", 9, "10"},
                                                                  {"Single Pay", 10, ""},
                                                                  {"Regular Pay", 12, "12"},
                                                                  {"Limited Pay", 10, "11"}};
    for (const auto& [option, payingTerm, policyTerm] : cases) {
        BlankHost host;
        MyGlobals.PlanOption = option;
        MyGlobals.MinPPT = 5;
        MyGlobals.MaxPPT = 15;
        host.place("KVTSliderPPT_MC_413");
        // With a range of 5 to 15, one year is 44 units of travel: a term of 12 needs 44 * 7 =
        // 308.
        host.drag(44 * (payingTerm - 5));
        EXPECT_EQ(host.text("PolicyTerm_txt"), policyTerm) << option << " " << payingTerm;
    }
}

TEST(KvtPanels, TheSumAssuredStepsBySalesVariant) {
    const std::tuple<const char*, const char*, std::size_t> cases[] = {{"NonPOS", "5100000", 2},
                                                                       {"POS", "5050000", 1}};
    for (const auto& [variant, raised, calls] : cases) {
        BlankHost host;
        MyGlobals.KVT_POP_NonPOS = variant;
        host.write("SumAssured_txt", 5000000);
        host.place("Stepper_KVTSumAssured_MC_411");
        host.click("Subtract_MC");
        // Subtract and Add do not cancel out at 5000000: the pair ends 100000 higher for NonPOS
        // and 50000 higher for POS.
        host.click("Add_MC");
        EXPECT_EQ(host.text("SumAssured_txt"), raised);
        // Compares the whole list, so a call of another name fails as well as a wrong count.
        EXPECT_EQ(host.calls, std::vector<std::string>(calls, "KVT_SA_Chk"));
    }
}

}  // namespace
}  // namespace kavozel
