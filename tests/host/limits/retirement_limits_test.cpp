#include <gtest/gtest.h>

#include "host/limits/on_screen.hpp"

// The limits of the retirement plans as the adviser meets them: each input is worked at and beyond each
// of its limits, and what the screen then shows is read back. The key features must state each limit.
namespace kavozel {
namespace {

using Before = std::function<void(Adviser&)>;
const Before asOpened = [](Adviser&) {};

struct SliderLimit {
    const char* page;
    const char* row;
    const char* field;  // the text field that shows the row's value
    int limit;
    int beyond;  // just outside the limit, which must not be shown
    const char* stated;
    Before setup = asOpened;
    const char* channel = "Agency";
    bool fixed = false;
};

// Where the limits meet, the slider shows the one value it allows, and cannot be moved.
SliderLimit fixed(SliderLimit limit) {
    limit.fixed = true;
    return limit;
}

void PrintTo(const SliderLimit& limit, std::ostream* out) {
    *out << limit.page << " " << limit.row << " " << limit.beyond << " → " << limit.limit;
}

Before joint(const char* coverage = "Joint Life") {
    return [coverage](Adviser& adviser) { adviser.choose("Coverage", coverage); };
}
Before deferredGlm(int age) {
    return [age](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Annuity type", "Deferred Life Annuity with ROP");
    };
}
Before htPen(int age, const char* payOption, int payingTerm = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", payOption);
        if (payingTerm) adviser.slide("Premium-paying term", payingTerm);
    };
}
Before htrr(int age, const char* payOption, int payingTerm = 0, int incomeStart = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Plan option", "Stepped Pension Scheme");
        adviser.click("TabTermsAndPremium_BTN");
        adviser.choose("Payment option", payOption);
        if (payingTerm) adviser.slide("Premium-paying term", payingTerm);
        if (incomeStart) adviser.slide("Income starts after", incomeStart);
    };
}
Before jointHtrr() {
    return [](Adviser& adviser) { adviser.choose("Coverage", "Joint Life"); };
}
Before wli(int age, const char* payingTerm) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Premium-paying term", payingTerm);
    };
}
Before jointWli() {
    return [](Adviser& adviser) { adviser.choose("Plan option", "Whole Life Income – Joint Life"); };
}

class RetirementSliderLimits : public testing::TestWithParam<SliderLimit> {};

TEST_P(RetirementSliderLimits, HoldAndAreStated) {
    const SliderLimit& each = GetParam();
    Adviser adviser(each.page, each.channel);
    each.setup(adviser);
    if (each.fixed) {
        EXPECT_ANY_THROW(adviser.slide(each.row, each.beyond));
    } else {
        adviser.slide(each.row, each.limit);
        EXPECT_EQ(adviser.text(each.field), plainText(each.limit)) << "at the limit";
        adviser.slide(each.row, each.beyond);
    }
    EXPECT_EQ(adviser.text(each.field), plainText(each.limit)) << "beyond it";
    const std::string features = keyFeatures(adviser);
    EXPECT_NE(features.find(each.stated), std::string::npos) << features;
}

INSTANTIATE_TEST_SUITE_P(
    Ages, RetirementSliderLimits,
    testing::Values(
        SliderLimit{"GLM01", "Entry age", "GLM_Age_txt", 45, 44, "45 to 85"},
        SliderLimit{"GLM01", "Entry age", "GLM_Age_txt", 85, 86, "45 to 85"},
        SliderLimit{"GLM01", "Second life's age", "GLM_2Age_txt", 45, 44, "45 to 85", joint()},
        SliderLimit{"GLM01", "Second life's age", "GLM_2Age_txt", 85, 86, "45 to 85", joint()},
        SliderLimit{"NimPen", "Entry age", "GLM_Age_txt", 40, 39, "40 to 80"},
        SliderLimit{"NimPen", "Entry age", "GLM_Age_txt", 80, 81, "40 to 80"},
        SliderLimit{"NimPen", "Second life's age", "GLM_2Age_txt", 40, 39, "40 to 80", joint()},
        SliderLimit{"NimPen", "Second life's age", "GLM_2Age_txt", 80, 81, "40 to 80", joint()},
        SliderLimit{"HTPen", "Entry age", "HTPen_Age_txt", 40, 39, "40 to 80"},
        SliderLimit{"HTPen", "Entry age", "HTPen_Age_txt", 80, 81, "40 to 80"},
        SliderLimit{"HTPen", "Second life's age", "HTPen_2Age_txt", 45, 44, "45 to 85 for a second life",
                    joint()},
        SliderLimit{"HTPen", "Second life's age", "HTPen_2Age_txt", 85, 86, "45 to 85 for a second life",
                    joint()},
        SliderLimit{"HTRR", "Entry age", "Age_txt", 30, 29, "30 to 65"},
        SliderLimit{"HTRR", "Entry age", "Age_txt", 65, 66, "30 to 65"},
        SliderLimit{"HTRR", "Second life's age", "SecondaryAge_txt", 30, 29, "30 to 65", jointHtrr()},
        SliderLimit{"HTRR", "Second life's age", "SecondaryAge_txt", 65, 66, "30 to 65", jointHtrr()},
        SliderLimit{"STMK_WLI", "Entry age", "STMK_WLI_Age_txt", 45, 44, "45 to 65"},
        SliderLimit{"STMK_WLI", "Entry age", "STMK_WLI_Age_txt", 65, 66, "45 to 65"},
        SliderLimit{"STMK_WLI", "Second life's age", "STMK_WLI_2Age_txt", 45, 44, "45 to 65", jointWli()},
        SliderLimit{"STMK_WLI", "Second life's age", "STMK_WLI_2Age_txt", 65, 66, "45 to 65", jointWli()}));

INSTANTIATE_TEST_SUITE_P(
    Terms, RetirementSliderLimits,
    testing::Values(
        // A single price defers the annuity 1 to 10 years, and never beyond the first life's age 90.
        SliderLimit{"GLM01", "Deferment", "GLM_Deferment_txt", 1, 0, "1 to 10 years", deferredGlm(60)},
        SliderLimit{"GLM01", "Deferment", "GLM_Deferment_txt", 10, 11, "1 to 10 years", deferredGlm(60)},
        SliderLimit{"GLM01", "Deferment", "GLM_Deferment_txt", 5, 6, "at most 90", deferredGlm(85)},
        SliderLimit{"HTPen", "Deferment", "HTPen_Deferment_txt", 1, 0, "up to 10 years",
                    htPen(60, "Single Pay")},
        SliderLimit{"HTPen", "Deferment", "HTPen_Deferment_txt", 10, 11, "up to 10 years",
                    htPen(60, "Single Pay")},
        SliderLimit{"HTPen", "Deferment", "HTPen_Deferment_txt", 10, 11, "is 90", htPen(80, "Single Pay")},
        // Annual premiums for 5 to 15 years, the deferment 1 to 5 years longer under limited pay and
        // as long under regular pay.
        SliderLimit{"HTPen", "Premium-paying term", "PPT_txt", 5, 4, "5 to 15 years",
                    htPen(40, "Limited Pay")},
        SliderLimit{"HTPen", "Premium-paying term", "PPT_txt", 15, 16, "5 to 15 years",
                    htPen(40, "Limited Pay")},
        SliderLimit{"HTPen", "Premium-paying term", "PPT_txt", 15, 16, "5 to 15 years",
                    htPen(40, "Regular Pay")},
        fixed({"HTPen", "Premium-paying term", "PPT_txt", 5, 6, "is 90", htPen(80, "Limited Pay")}),
        SliderLimit{"HTPen", "Premium-paying term", "PPT_txt", 10, 11, "is 90", htPen(80, "Regular Pay")},
        SliderLimit{"HTPen", "Deferment", "HTPen_Deferment_txt", 11, 10, "1 to 5 years later",
                    htPen(60, "Limited Pay", 10)},
        SliderLimit{"HTPen", "Deferment", "HTPen_Deferment_txt", 15, 16, "1 to 5 years later",
                    htPen(60, "Limited Pay", 10)},
        fixed({"HTPen", "Deferment", "HTPen_Deferment_txt", 12, 13, "ends with the paying term",
               htPen(60, "Regular Pay", 12)}),
        // Limited pay for 5 to 15 years; regular pay and the cover end when the income starts, by age 75.
        SliderLimit{"HTRR", "Premium-paying term", "PPT_txt", 5, 4, "5 to 15 years", htrr(45, "Limited Pay")},
        SliderLimit{"HTRR", "Premium-paying term", "PPT_txt", 15, 16, "5 to 15 years",
                    htrr(45, "Limited Pay")},
        SliderLimit{"HTRR", "Premium-paying term", "PPT_txt", 9, 10, "age 75", htrr(65, "Limited Pay")},
        SliderLimit{"HTRR", "Premium-paying term", "PPT_txt", 10, 11, "age 75", htrr(65, "Regular Pay")},
        SliderLimit{"HTRR", "Income starts after", "IncomeStart_txt", 11, 10, "",
                    htrr(45, "Limited Pay", 10)},
        SliderLimit{"HTRR", "Income starts after", "IncomeStart_txt", 30, 31, "age 75",
                    htrr(45, "Limited Pay", 10)},
        fixed({"HTRR", "Income starts after", "IncomeStart_txt", 10, 11, "", htrr(45, "Regular Pay", 10)}),
        // Paid once, the policy runs at least 5 years, and to age 75 at the latest.
        SliderLimit{"HTRR", "Income starts after", "IncomeStart_txt", 5, 4,
                    "A single premium is paid at least 5 years before", htrr(45, "Single Pay")},
        SliderLimit{"HTRR", "Income starts after", "IncomeStart_txt", 30, 31, "age 75",
                    htrr(45, "Single Pay")},
        SliderLimit{"HTRR", "Income starts after", "IncomeStart_txt", 10, 11, "age 75",
                    htrr(65, "Single Pay")},
        // A stepped pension is paid for 10 to 30 years, and ends by age 95.
        SliderLimit{"HTRR", "Income term", "IncomeTerm_txt", 10, 9, "10 to 30 years",
                    htrr(45, "Limited Pay", 10, 11)},
        SliderLimit{"HTRR", "Income term", "IncomeTerm_txt", 30, 31, "10 to 30 years",
                    htrr(45, "Limited Pay", 10, 11)},
        SliderLimit{"HTRR", "Income term", "IncomeTerm_txt", 20, 21, "age 95", htrr(65, "Limited Pay", 9)},
        // The income can be commuted once the policy term has ended, and until age 116.
        SliderLimit{"STMK_WLI", "Commutation age", "STMK_WLI_CommutationAge_txt", 55, 54, "5 years",
                    wli(50, "Single Pay")},
        SliderLimit{"STMK_WLI", "Commutation age", "STMK_WLI_CommutationAge_txt", 60, 59, "",
                    wli(50, "10 Pay")},
        SliderLimit{"STMK_WLI", "Commutation age", "STMK_WLI_CommutationAge_txt", 116, 117, "",
                    wli(50, "10 Pay")}));

struct OptionsOffered {
    const char* page;
    const char* row;
    std::vector<std::string> options;
    const char* stated;
    Before setup = asOpened;
    const char* channel = "Agency";
};

void PrintTo(const OptionsOffered& offered, std::ostream* out) {
    *out << offered.page << " " << offered.row << " in " << offered.channel;
}

Before htPenAt(int age) {
    return [age](Adviser& adviser) { adviser.slide("Entry age", age); };
}
Before htrrPolicy(const char* option) {
    return [option](Adviser& adviser) {
        adviser.choose("Policy option", option);
        adviser.click("TabTermsAndPremium_BTN");
    };
}

class RetirementOptions : public testing::TestWithParam<OptionsOffered> {};

TEST_P(RetirementOptions, AreOfferedAsTheRulesSay) {
    const OptionsOffered& each = GetParam();
    Adviser adviser(each.page, each.channel);
    each.setup(adviser);
    EXPECT_EQ(adviser.options(each.row), each.options);
    const std::string features = keyFeatures(adviser);
    EXPECT_NE(features.find(each.stated), std::string::npos) << features;
}

const std::vector<std::string> htPenDeferredTypes{"Deferred Life Annuity (GA-I) with ROP",
                                                  "Deferred Life Annuity (GA-II) with ROP"};
const std::vector<std::string> htPenAllTypes{"Immediate Life Annuity", "Immediate Life Annuity with ROP",
                                             htPenDeferredTypes[0], htPenDeferredTypes[1]};

INSTANTIATE_TEST_SUITE_P(
    All, RetirementOptions,
    testing::Values(
        // An annuity can start at once from age 45 only.
        OptionsOffered{"HTPen", "Annuity type", htPenDeferredTypes, "From age 45", htPenAt(44)},
        OptionsOffered{"HTPen", "Annuity type", htPenAllTypes, "From age 45", htPenAt(45)},
        OptionsOffered{"HTRR",
                       "Payment option",
                       {"Limited Pay", "Regular Pay"},
                       "It has no single pay",
                       htrrPolicy("Duo Pension Plus")},
        OptionsOffered{"HTRR",
                       "Payment option",
                       {"Single Pay", "Limited Pay", "Regular Pay"},
                       "Duo Pension",
                       htrrPolicy("Duo Pension")},
        OptionsOffered{
            "STMK_WLI",
            "Premium-paying term",
            {"Single Pay", "5 Pay", "6 Pay", "7 Pay", "8 Pay", "9 Pay", "10 Pay", "11 Pay", "12 Pay"},
            "single premium"},
        OptionsOffered{"STMK_WLI",
                       "Premium-paying term",
                       {"Five Pay", "Six Pay", "Ten Pay"},
                       "",
                       asOpened,
                       "Calder Bank"},
        OptionsOffered{"STMK_WLI",
                       "Premium-paying term",
                       {"Single Pay", "Five Pay", "Six Pay", "Ten Pay"},
                       "",
                       jointWli(),
                       "Calder Bank"},
        OptionsOffered{
            "STMK_WLI", "Premium-paying term", {"5 Pay", "6 Pay", "10 Pay"}, "", asOpened, "Lomer Bank"},
        OptionsOffered{"STMK_WLI",
                       "Premium-paying term",
                       {"Single Pay", "5 Pay", "6 Pay", "10 Pay"},
                       "",
                       jointWli(),
                       "Lomer Bank"}));

// What each annuity type means, as the screen shows it.
TEST(GlmAnnuityTypes, CoverTheDefermentAndReturnThePriceAsTheyShould) {
    Adviser adviser("GLM01");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_FALSE(adviser.shown("ROP_mc"));
    EXPECT_EQ(adviser.line("Returned on death"), "");
    adviser.choose("Annuity type", "Immediate Life Annuity with ROP");
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("ROP_mc"));
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
    adviser.choose("Annuity type", "Deferred Life Annuity with ROP");
    EXPECT_FALSE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("ROP_mc"));
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
}

TEST(HtPenAnnuityTypes, FixSinglePayOrDeferAndReturnWhatWasPaid) {
    Adviser adviser("HTPen");
    adviser.slide("Entry age", 60);
    adviser.choose("Payment option", "Regular Pay");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    EXPECT_EQ(adviser.text("PremPayOpt_txt"), "Single Pay");
    EXPECT_TRUE(adviser.shown("PPT_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_EQ(adviser.line("Returned on death"), "");
    adviser.choose("Annuity type", "Immediate Life Annuity with ROP");
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");

    adviser.choose("Annuity type", "Deferred Life Annuity (GA-I) with ROP");
    EXPECT_FALSE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_EQ(adviser.text("PremPayOpt_txt"), "Single Pay");
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
    adviser.choose("Annuity type", "Deferred Life Annuity (GA-II) with ROP");
    EXPECT_EQ(adviser.line("Returned on death").rfind("up to ", 0), 0u) << "the additions raise it";
}

TEST(HtrrPolicyOptions, ImplyTheirCoverage) {
    Adviser adviser("HTRR");
    for (const auto& [option, coverage] :
         std::vector<std::pair<const char*, const char*>>{{"Duo Pension", "Joint Life"},
                                                          {"Solo Pension", "Single Life"},
                                                          {"Duo Pension Plus", "Joint Life"}}) {
        adviser.choose("Policy option", option);
        EXPECT_EQ(adviser.text("HTRR_Coverage_txt"), coverage) << option;
    }
}

TEST(HtrrPayOptions, StartTheIncomeWithTheLastPremiumOrAYearLater) {
    Adviser adviser("HTRR");
    adviser.click("TabTermsAndPremium_BTN");
    for (const auto& [option, start] :
         std::vector<std::pair<const char*, const char*>>{{"Regular Pay", "10"}, {"Limited Pay", "11"}}) {
        adviser.choose("Payment option", option);
        adviser.slide("Premium-paying term", 10);
        EXPECT_EQ(adviser.text("IncomeStart_txt"), start) << option;
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), start) << option;
    }
}

// A single premium is paid once, and the policy term is the time until the income starts.
TEST(HtrrPayOptions, ASinglePremiumLeavesThePolicyTermToTheIncomeStart) {
    Adviser adviser("HTRR");
    adviser.click("TabTermsAndPremium_BTN");
    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(adviser.row("Premium-paying term"), nullptr);
    for (const int start : {5, 12}) {
        adviser.slide("Income starts after", start);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), plainText(start));
        EXPECT_EQ(adviser.quote().sale.payingTerm, 1);
        EXPECT_EQ(adviser.quote().sale.policyTerm, start);
    }
}

}  // namespace
}  // namespace kavozel
