#include <gtest/gtest.h>

#include "host/limits/on_screen.hpp"

// The limits of the unit-linked plans as the adviser meets them: each input is worked at and beyond each
// of its limits, and what the screen then shows is read back. The key features must state each limit.
namespace kavozel {
namespace {

using Before = std::function<void(Adviser&)>;

struct SliderLimit {
    const char* page;
    const char* row;
    const char* field;  // the text field that shows the row's value
    double limit;
    double beyond;  // just outside the limit, which must not be shown
    std::string shown;
    const char* stated;
    Before setup;
};

void PrintTo(const SliderLimit& limit, std::ostream* out) {
    *out << limit.page << " " << limit.row << " " << limit.beyond << " → " << limit.shown;
}

Before paying(int age, const char* option, const char* term = nullptr) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", option);
        if (term) adviser.choose("Premium-paying term", term);
    };
}

class UnitLinkedSliderLimits : public testing::TestWithParam<SliderLimit> {};

TEST_P(UnitLinkedSliderLimits, HoldAndAreStated) {
    const SliderLimit& each = GetParam();
    Adviser adviser(each.page);
    each.setup(adviser);
    adviser.slide(each.row, each.limit);
    EXPECT_EQ(adviser.text(each.field), each.shown) << "at the limit";
    adviser.slide(each.row, each.beyond);
    EXPECT_EQ(adviser.text(each.field), each.shown) << "beyond it";
    const std::string features = keyFeatures(adviser);
    EXPECT_NE(features.find(each.stated), std::string::npos) << features;
}

const Before asOpened = [](Adviser&) {};

INSTANTIATE_TEST_SUITE_P(
    Ages, UnitLinkedSliderLimits,
    testing::Values(SliderLimit{"CV", "Entry age", "CurrentAge_txt", 0, -1, "0", "0 to 60", asOpened},
                    SliderLimit{"CV", "Entry age", "CurrentAge_txt", 60, 61, "60", "0 to 60", asOpened},
                    SliderLimit{"BT", "Entry age", "CurrentAge_txt", 18, 17, "18", "18 to 60", asOpened},
                    SliderLimit{"BT", "Entry age", "CurrentAge_txt", 60, 61, "60", "18 to 60", asOpened},
                    SliderLimit{"CL", "Entry age", "CurrentAge_txt", 18, 17, "18", "18 to 60", asOpened},
                    SliderLimit{"CL", "Entry age", "CurrentAge_txt", 60, 61, "60", "18 to 60", asOpened},
                    SliderLimit{"BD", "Entry age", "CurrentAge_txt", 18, 17, "18", "18 to 60", asOpened},
                    SliderLimit{"BD", "Entry age", "CurrentAge_txt", 60, 61, "60", "18 to 60", asOpened}));

INSTANTIATE_TEST_SUITE_P(
    Terms, UnitLinkedSliderLimits,
    testing::Values(
        // A policy of 10 to 40 years, a year longer than limited premiums, and not beyond age 85.
        SliderLimit{"CV", "Policy term", "PolicyTerm_txt", 10, 9, "10", "10 to 40 years",
                    paying(30, "Limited Pay", "5 Pay")},
        SliderLimit{"CV", "Policy term", "PolicyTerm_txt", 16, 15, "16", "10 to 40 years",
                    paying(30, "Limited Pay", "15 Pay")},
        SliderLimit{"CV", "Policy term", "PolicyTerm_txt", 40, 41, "40", "10 to 40 years",
                    paying(30, "Limited Pay", "10 Pay")},
        SliderLimit{"BT", "Policy term", "PolicyTerm_txt", 25, 26, "25", "not beyond age 85",
                    paying(60, "Limited Pay", "10 Pay")},
        SliderLimit{"BT", "Policy term", "PolicyTerm_txt", 10, 9, "10", "10 to 40 years",
                    paying(30, "Single Pay")}));

INSTANTIATE_TEST_SUITE_P(
    Cover, UnitLinkedSliderLimits,
    testing::Values(
        // 7 to 20 annual premiums or 1.5 to 4 single ones, and above age 45 at most 10 or 2.
        SliderLimit{"CV", "Death-benefit multiple", "DBMultiple_txt", 7, 6.5, "7.0",
                    "7 to 20 annual premiums", paying(45, "Limited Pay")},
        SliderLimit{"CV", "Death-benefit multiple", "DBMultiple_txt", 20, 20.5, "20.0",
                    "7 to 20 annual premiums", paying(45, "Limited Pay")},
        SliderLimit{"BT", "Death-benefit multiple", "DBMultiple_txt", 10, 10.5, "10.0",
                    "Above age 45 the most is 10 annual premiums", paying(46, "Regular Pay")},
        SliderLimit{"CL", "Death-benefit multiple", "DBMultiple_txt", 1.5, 1, "1.5",
                    "1.5 to 4 times a single premium", paying(45, "Single Pay")},
        SliderLimit{"CL", "Death-benefit multiple", "DBMultiple_txt", 4, 4.5, "4.0",
                    "1.5 to 4 times a single premium", paying(45, "Single Pay")},
        SliderLimit{"BD", "Death-benefit multiple", "DBMultiple_txt", 2, 2.5, "2.0",
                    "or 2 times a single one", paying(46, "Single Pay")}));

struct OptionsOffered {
    const char* page;
    const char* row;
    std::vector<std::string> options;
    std::string stated;
    Before setup;
};

void PrintTo(const OptionsOffered& offered, std::ostream* out) { *out << offered.page << " " << offered.row; }

class UnitLinkedOptions : public testing::TestWithParam<OptionsOffered> {};

TEST_P(UnitLinkedOptions, AreOfferedAsTheRulesSay) {
    const OptionsOffered& each = GetParam();
    Adviser adviser(each.page);
    each.setup(adviser);
    EXPECT_EQ(adviser.options(each.row), each.options);
    const std::string features = keyFeatures(adviser);
    EXPECT_NE(features.find(each.stated), std::string::npos) << features;
}

const std::vector<std::string> threeWays{"Single Pay", "Limited Pay", "Regular Pay"};
const std::vector<std::string> twoWays{"Single Pay", "Limited Pay"};

INSTANTIATE_TEST_SUITE_P(
    All, UnitLinkedOptions,
    testing::Values(OptionsOffered{"CV", "Payment option", threeWays, "or throughout", asOpened},
                    OptionsOffered{"BT", "Payment option", threeWays, "or throughout", asOpened},
                    OptionsOffered{"CL", "Payment option", twoWays, "paid once", asOpened},
                    OptionsOffered{"BD", "Payment option", twoWays, "paid once", asOpened},
                    OptionsOffered{"CV",
                                   "Premium-paying term",
                                   {"5 Pay", "7 Pay", "10 Pay", "15 Pay", "20 Pay"},
                                   "for 5, 7, 10, 15 or 20 years",
                                   asOpened},
                    OptionsOffered{"BT",
                                   "Premium-paying term",
                                   {"15 Pay", "20 Pay"},
                                   "throughout a term of 15 or 20 years",
                                   paying(30, "Regular Pay")},
                    OptionsOffered{"CL",
                                   "Premium-paying term",
                                   {"7 Pay", "8 Pay", "9 Pay", "10 Pay", "12 Pay", "15 Pay", "20 Pay"},
                                   "for 7, 8, 9, 10, 12, 15 or 20 years",
                                   asOpened},
                    OptionsOffered{"BD",
                                   "Premium-paying term",
                                   {"7 Pay", "8 Pay", "9 Pay", "10 Pay", "15 Pay", "20 Pay"},
                                   "for 7, 8, 9, 10, 15 or 20 years",
                                   asOpened}));

// Paying throughout, the policy term is the paying term; Corvalis runs to age 85, and Brisolde 25 years.
TEST(UnitLinkedPolicyTerms, FollowFromTheirPlansRules) {
    const std::vector<std::tuple<const char*, Before, const char*, const char*>> cases{
        {"CV", paying(30, "Regular Pay", "20 Pay"), "20", "throughout a term of 15 or 20 years"},
        {"BT", paying(30, "Regular Pay", "15 Pay"), "15", "throughout a term of 15 or 20 years"},
        {"CL", paying(30, "Limited Pay"), "55", "up to age 85"},
        {"CL", paying(60, "Single Pay"), "25", "up to age 85"},
        {"BD", paying(30, "Limited Pay"), "25", "lasts 25 years"}};
    for (const auto& [page, setup, term, stated] : cases) {
        Adviser adviser(page);
        setup(adviser);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), term) << page;
        EXPECT_NE(keyFeatures(adviser).find(stated), std::string::npos) << page;
    }
}

// The premium goes down by 10000 to no less than 12000, and the sum assured from 1 lakh up to as much
// cover as the premium allows.
TEST(UnitLinkedAmounts, StayWithinTheirFloorsAndCeiling) {
    Adviser adviser("CV");
    adviser.slide("Entry age", 30);
    adviser.choose("Payment option", "Limited Pay");
    adviser.step("Annual premium", -8);
    EXPECT_EQ(adviser.text("Premium_txt"), "20000");
    adviser.step("Annual premium", -1);
    EXPECT_EQ(adviser.text("Premium_txt"), "12000");
    adviser.step("Annual premium", -1);
    EXPECT_EQ(adviser.text("Premium_txt"), "12000");

    EXPECT_EQ(adviser.text("SumAssured_txt"), "240000") << "20 times the premium at most";
    adviser.step("Sum assured", -14);
    EXPECT_EQ(adviser.text("SumAssured_txt"), "100000");
    adviser.step("Sum assured", -1);
    EXPECT_EQ(adviser.text("SumAssured_txt"), "100000");
}

}  // namespace
}  // namespace kavozel
