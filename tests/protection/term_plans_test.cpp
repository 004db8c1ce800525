/*
 * Checks term-plan panels: the bounds that a paying term sets, the parts of a package, and the
 * order of writes around a host call. The two table tests use a new BlankHost for a case, while
 * the other two click several buttons on one host, so that what an earlier click left behind is
 * part of the check.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"

namespace kavozel {
namespace {

using Calls = std::vector<std::string>;

TEST(TermPlanPanels, TermChoicesSetTheirBounds) {
    // What PT_Max reads in these cases when the panel sets no upper bound; nothing is seeded here.
    constexpr int untouched = 0;
    const struct {
        const char* set;
        const char* button;
        int age;
        // Paying till 60 at age 10 is held to 45 premiums instead of 50, which makes the shortest
        // cover 46. At age 50 it is 10 premiums, and the shortest cover is 15 rather than 11. The
        // 12-pay button gives 15 on one panel and 13 on another, so the rule belongs to the panel.
        double term, shortest, longest;
    } cases[] = {
        {"PopUpDLV_PPT_mc_368", "DLVPPT_5Pay_MC", 10, 5, 10, 70},
        {"PopUpDLV_PPT_mc_368", "DLVPPT_12Pay_MC", 10, 12, 15, 67},
        {"PopUpDLV_PPT_mc_368", "DLVPPT_TA60Pay_MC", 10, 45, 46, 67},
        {"PopUpDLV_PPT2_mc_369", "DLVPPT_TA60Pay_MC", 50, 10, 15, 35},
        {"PopUpDLV_PPT_mc_368", "DLVPPT_Reg_MC", 34, 10, 10, 50},
        {"PopUpDLV_PPT2_mc_369", "DLVPPT_Single_MC", 36, 1, 10, 49},
        {"PopUpeXW_PPT_mc_390", "eXWPPT_10Pay_MC", 65, 10, 15, 35},
        {"PopUpeXW_PPT_mc_390", "eXWPPT_Single_MC", 30, 1, 10, 40},
        {"PopUpRapt_LP_PPT_mc_455", "KVTPPT_5Pay_MC", 30, 5, 10, untouched},
        {"PopUpRapt_LP_PPT_mc_455", "KVTPPT_12Pay_MC", 30, 12, 13, untouched},
        {"PopUpRecoPPT_mc_584", "KVTPPT_12Pay_MC", 30, 12, 15, untouched},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.set) + " " + each.button);
        BlankHost host;
        MyGlobals.CurrentAge = each.age;
        host.place(each.set);
        host.click(each.button);
        EXPECT_EQ(MyGlobals.PPT2, each.term);
        EXPECT_EQ(MyGlobals.PT_Min, each.shortest);
        EXPECT_EQ(host.number("PolicyTerm_txt"), each.shortest);
        EXPECT_EQ(MyGlobals.PT_Max, each.longest);
        // Single pay answers the rider question with "No". The 10-pay case that follows one
        // expects an empty text, so a case must not inherit the record of the one before.
        EXPECT_EQ(MyGlobals.RiderSelect_YN.text(), each.term == 1 ? "No" : "");
    }
}

TEST(TermPlanPanels, HmwTermsTurnOnPaymentOptionAndChannel) {
    const struct {
        const char* option;
        const char* channel;
        int age;
        // Limited pay over 10 years needs cover of at least 11. At age 25 the upper bound is 40,
        // because 70 - 25 = 45 is capped, and the bank channel lowers it to 20; at age 65 it is 70
        // - 65 = 5. Regular pay keeps cover equal to the paying term and has no upper bound.
        double shortest, longest;
    } cases[] = {
        {"Limited Pay", "NRVK Bank", 25, 11, 20},
        {"Limited Pay", "Broking", 25, 11, 40},
        {"Limited Pay", "Agency", 65, 11, 5},
        {"Regular Pay", "Agency", 25, 10, 0},
    };
    for (const auto& each : cases) {
        BlankHost host;
        MyGlobals.PlanOption = each.option;
        MyGlobals.ChannelName = each.channel;
        MyGlobals.CurrentAge = each.age;
        host.place("PopUpHMW_PPT_mc_596");
        host.click("KVTPPT_10Pay_MC");
        EXPECT_EQ(host.text("PPT_txt") + "/" + MyGlobals.HMW_PPT.text(), "10/10 Pay");
        EXPECT_EQ(MyGlobals.PolicyTerm, each.shortest);
        EXPECT_EQ(MyGlobals.PT_Max, each.longest);
        // The policy-term control is shown just when there is an upper bound.
        EXPECT_EQ(host.element("HMWPolicyTerm_mc").visible, each.longest > 0);
    }
}

TEST(TermPlanPanels, RapidProtectWritesItsUnitAfterTellingTheHost) {
    BlankHost host;
    host.place("PopUpPremPayOpt_Rapt_MC_453");
    Calls seen;
    host.onCall = [&](auto&&...) {
        // Notes the unit as it stands during the call. The second click still finds "Year", which
        // the first wrote after its own call, and "Years" appears once that second call has
        // returned.
        seen.push_back(MyGlobals.KVT_PPT.text() + "/" + host.text("YearPPT_txt"));
    };
    host.click("Single_MC");
    host.click("Regular_MC");
    EXPECT_EQ(seen, (Calls{"Single Pay/", "Regular Pay/Year"}));
    EXPECT_EQ(host.text("YearPPT_txt"), "Years");
}

TEST(TermPlanPanels, EachPackageAddsUpToTheSumThatItShows) {
    BlankHost host;
    host.place("PopUpPackgeSA_Rapt_MC_450");
    // One host takes the packages from the largest down, so a part that a click failed to
    // overwrite would keep its old amount and could break the sum.
    for (const char* button : {"Rs70L_MC", "Rs50L_MC", "Rs25L_MC"}) {
        host.click(button);
        const double parts = MyGlobals.KVT_SumAssured + MyGlobals.ADB_SumAssured + MyGlobals.ATPD_SumAssured +
                             MyGlobals.VX_SumAssured + MyGlobals.KRB_SumAssured;
        EXPECT_EQ(MyGlobals.PackageSumAssured, parts);
        EXPECT_EQ(host.text("SumAssured_txt"), lakhGrouped(parts));
    }
}

}  // namespace
}  // namespace kavozel
