/*
 * Tests two health plan pages, WQS and MV, mainly from tables that limitsOf turns into Limit
 * values for the shared Limits suite. Small functions build the settings of the rows and can be
 * nested: onTab takes a further setting to run on its tab, and payingFor adds a step to paying.
 * What does not fit a pair of values at and beyond an edge has a test of its own, such as the
 * covers of an option or a policy term that follows from other inputs. The disability cover tests
 * open a pop-up on the plan tab, read it and close it again before going on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/kit/wording.hpp"
#include "support/limits.hpp"

// The limits of the health plans as the adviser meets them: each input is worked at and beyond each of
// its limits, and what the screen then shows is read back. The key features must state each limit.
namespace kavozel {
namespace {

// The setting runs after this call has returned, so it captures by value. Of row that copies only
// the pointer, which is enough for the string literals passed here.
Limit::Setting atAge(const char* row, int age) {
    return [=](Adviser& adviser) { adviser.slide(row, age); };
}

// Entry at 40 leaves 45 years to age 85, more than 30, so those rows meet the plan's own ends of
// 10 and 30 years. Entry at 65 leaves 85 - 65 = 20, and there the age decides.
const std::vector<Limit> criticalCare =
    limitsOf({{"WQS", "Entry age", 18, 17, "Entry ages are 18 to 65"},
              {"WQS", "Entry age", 65, 66, "Entry ages are 18 to 65"},
              // Cover for 10 to 30 years, paid throughout, and not beyond age 85.
              {"WQS", "Premium-paying term", 10, 9, "10 to 30 years", atAge("Entry age", 40)},
              {"WQS", "Premium-paying term", 30, 31, "10 to 30 years", atAge("Entry age", 40)},
              {"WQS", "Premium-paying term", 20, 21, "not beyond age 85", atAge("Entry age", 65)}});

INSTANTIATE_TEST_SUITE_P(CriticalCare, Limits, testing::ValuesIn(criticalCare), named);

TEST(CriticalCareOptions, IncludeTheirCovers) {
    Adviser adviser("WQS");
    // The whole list is compared, so an added option or a changed order fails as well.
    EXPECT_EQ(adviser.options("Plan option"), (std::vector<std::string>{"Option A", "Option B", "Option C"}));
    struct Includes {
        const char* option;
        const char* covers;
        bool cardiac, cancer, critical;
    };
    for (const Includes& each :
         {Includes{"Option A", "Cardiac Care + Cancer Care", true, true, false},
          Includes{"Option B", "Critical Illness Care", false, false, true},
          Includes{"Option C", "Cardiac Care + Cancer Care + Critical Illness Care", true, true, true}}) {
        adviser.choose("Plan option", each.option);
        EXPECT_EQ(adviser.text("HealthOptDetails_txt"), each.covers);
        // These clips cover up what an option leaves out, so each is expected on show exactly when
        // its cover is not included: Option A shows only CriticalHide_mc.
        EXPECT_EQ(adviser.shown("CardiacHide_mc"), !each.cardiac) << each.option;
        EXPECT_EQ(adviser.shown("CancerHide_mc"), !each.cancer) << each.option;
        EXPECT_EQ(adviser.shown("CriticalHide_mc"), !each.critical) << each.option;
    }
    EXPECT_NE(popupText(adviser).find("Option C all three"), std::string::npos);
}

// Each cover goes by 1 lakh from 5 lakh to 40 lakh.
Limit::Setting allCovers() {
    // Option C includes both covers worked below; Option A lacks critical illness and Option B
    // lacks cardiac care.
    return [](Adviser& adviser) { adviser.choose("Plan option", "Option C"); };
}

const std::vector<Limit> criticalCareSums = limitsOf({
    {"WQS", "Cardiac care", 4000000, 4100000, "₹ 5 lakh to ₹ 40 lakh", allCovers()},
    {"WQS", "Critical illness", 500000, 400000, "₹ 5 lakh to ₹ 40 lakh", allCovers()},
});

INSTANTIATE_TEST_SUITE_P(CriticalCareSums, Limits, testing::ValuesIn(criticalCareSums), named);

Limit::Setting onTab(const char* tab, Limit::Setting then = {}) {
    return [=](Adviser& adviser) {
        adviser.click(tab);
        // The comparison needs a std::string, since two const char* would be compared by address.
        // A family member is marked as insured before the further setting or the row's own input
        // is worked.
        if (std::string(tab) != "TabPlan_BTN") adviser.choose("Insured", "Yes");
        if (then) then(adviser);
    };
}
Limit::Setting paying(int age, const char* option) {
    return [=](Adviser& adviser) {
        adviser.slide("Proposer's age", age);
        adviser.choose("Payment option", option);
    };
}
// The age and the payment option go first because the range of the term depends on them: 5 to 81
// years for limited pay at 18, but 30 to 35 for regular pay at 65.
Limit::Setting payingFor(int age, const char* option, int term) {
    return [=](Adviser& adviser) {
        paying(age, option)(adviser);
        adviser.slide("Premium-paying term", term);
    };
}

// Limited premiums end a year before age 100, so at 18 they run for at most 99 - 18 = 81 years;
// regular ones at 65 run for up to 100 - 65 = 35. Spouse and children share the row label "Age",
// and the tab opened by the setting decides whose age is worked.
const std::vector<Limit> family =
    limitsOf({{"MV", "Proposer's age", 18, 17, "a spouse of 18 to 65"},
              {"MV", "Proposer's age", 65, 66, "a spouse of 18 to 65"},
              {"MV", "Age", 18, 17, "a spouse of 18 to 65", onTab("TabSpouse_BTN")},
              {"MV", "Age", 65, 66, "a spouse of 18 to 65", onTab("TabSpouse_BTN")},
              {"MV", "Age", 0, -1, "children under 18", onTab("TabChild1_BTN")},
              {"MV", "Age", 17, 18, "children under 18", onTab("TabChild3_BTN")},
              // Limited pay from 5 years, a year short of age 100; regular pay from 30 years until then.
              {"MV", "Premium-paying term", 5, 4, "For 5 years or more", paying(18, "Limited Pay")},
              {"MV", "Premium-paying term", 81, 82, "beyond age 100", paying(18, "Limited Pay")},
              {"MV", "Premium-paying term", 30, 29, "30 years or more", paying(65, "Regular Pay")},
              {"MV", "Premium-paying term", 35, 36, "beyond age 100", paying(65, "Regular Pay")},
              {"MV", "Disability cover, in base premiums", 50, 49, "50 to 200 times"},
              {"MV", "Disability cover, in base premiums", 200, 201, "50 to 200 times"}});

INSTANTIATE_TEST_SUITE_P(FamilyHealth, Limits, testing::ValuesIn(family), named);

// The policy lasts 30 years or more: a year longer than limited premiums, and as long as regular ones.
TEST(FamilyHealthPolicyTerm, FollowsThePayingTerm) {
    struct Case {
        Limit::Setting setup;
        const char* policyTerm;
    };
    // Limited pay for 29 years gives 29 + 1 = 30, which is also the minimum, and 30 gives 31.
    // Regular pay for 33 years gives 33. The last case leaves the paying term as the page has it
    // and expects the minimum.
    for (const Case& each :
         {Case{payingFor(18, "Limited Pay", 29), "30"}, Case{payingFor(18, "Limited Pay", 30), "31"},
          Case{payingFor(18, "Limited Pay", 81), "82"}, Case{payingFor(65, "Regular Pay", 33), "33"},
          Case{paying(40, "Limited Pay"), "30"}}) {
        Adviser adviser("MV");
        each.setup(adviser);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), each.policyTerm) << adviser.text("PPT_txt");
    }
}

// Cash for 500 to 20,000 a day, for up to 15, 30, 45 or 60 days; 1 to 10 lakh on surgery; 1 lakh to
// 2.5 crore on a critical illness.
Limit::Setting onProposersTab() {
    return [](Adviser& adviser) { adviser.click("TabProposer_BTN"); };
}

// The lambda is called at once, so that a row of another kind can be added while the finished list
// stays const.
const std::vector<Limit> familyBenefits = [] {
    std::vector<Limit> limits = limitsOf({
        {"MV", "Hospital cash", 500, 0, "₹ 500 to ₹ 20,000", onProposersTab()},
        {"MV", "Hospital cash", 20000, 20500, "₹ 500 to ₹ 20,000", onProposersTab()},
        {"MV", "Surgery", 100000, 90000, "₹ 1 lakh to ₹ 10 lakh on surgery", onProposersTab()},
        {"MV", "Surgery", 1000000, 1010000, "₹ 1 lakh to ₹ 10 lakh on surgery", onProposersTab()},
        {"MV", "Critical illness", 100000, 0, "₹ 1 lakh to ₹ 2.5 crore on a critical illness",
         onProposersTab()},
        {"MV", "Critical illness", 25000000, 25100000, "₹ 1 lakh to ₹ 2.5 crore on a critical illness",
         onProposersTab()},
    });
    // The days are picked from a list and have no value just beyond an edge, so the full set of
    // options is given instead.
    limits.push_back(offersJust({.page = "MV",
                                 .row = "Days a year",
                                 .setting = onProposersTab(),
                                 .wording = "for up to 15, 30, 45 or 60 days a year"},
                                {"15", "30", "45", "60"}));
    return limits;
}();

INSTANTIATE_TEST_SUITE_P(FamilyHealthBenefits, Limits, testing::ValuesIn(familyBenefits), named);

// A child under 12 has no disability cover.
TEST(FamilyHealthDisabilityCover, IsForChildrenFromTwelve) {
    for (const auto& [age, offered] : std::vector<std::pair<int, bool>>{{11, false}, {12, true}}) {
        Adviser adviser("MV");
        onTab("TabChild2_BTN")(adviser);
        adviser.slide("Age", age);
        adviser.click("TabPlan_BTN");
        adviser.click("MemberCovers_BTN");
        // This is read while the pop-up is open. Only a control that takes a click counts as
        // offered, so age 11 expects something other than Takes::click.
        const Takes takes = adviser.takes(adviser.find("FF_Fam_Select_PopUp_mc.Child2_ATPD_Select_mc"));
        EXPECT_EQ(takes == Takes::click, offered) << age;
        adviser.click("FF_Fam_Select_PopUp_mc.Close_mc");
        EXPECT_NE(popupText(adviser).find("children from age 12"), std::string::npos);
    }
}

// The spouse and older children are covered for five base premiums, but for 1 lakh at least.
TEST(FamilyHealthDisabilityCover, IsFiveBasePremiumsOrOneLakh) {
    Adviser adviser("MV");
    onTab("TabSpouse_BTN")(adviser);
    // Goes to the plan tab itself and closes the pop-up after reading, so it can be called from
    // another tab and more than once.
    const auto spouseSum = [&adviser] {
        adviser.click("TabPlan_BTN");
        adviser.click("MemberCovers_BTN");
        const std::string sum = adviser.text("FF_Fam_Select_PopUp_mc.SumAssured_Spouse_txt");
        adviser.click("FF_Fam_Select_PopUp_mc.Close_mc");
        return sum;
    };
    // The minimum shows only while the base premium is under 100000 / 5 = 20,000. If that no
    // longer holds, the test stops here instead of checking the wrong branch.
    ASSERT_LT(5 * MyGlobals.Premium, 100000);
    EXPECT_EQ(spouseSum(), "1,00,000");

    adviser.click("TabProposer_BTN");
    // A larger critical illness benefit raises the base premium past 20,000, so that five premiums
    // exceed the minimum.
    adviser.step("Critical illness", 100);
    adviser.click("TabPlan_BTN");
    ASSERT_GT(5 * MyGlobals.Premium, 100000);
    // The expected sum is worked out from the premium of the moment, rounded to whole rupees and
    // grouped as on screen.
    EXPECT_EQ(spouseSum(), lakhGrouped(std::round(5 * MyGlobals.Premium)));
    EXPECT_NE(popupText(adviser).find("for 5 times that premium, or ₹ 1 lakh if that is more"),
              std::string::npos);
}

}  // namespace
}  // namespace kavozel
