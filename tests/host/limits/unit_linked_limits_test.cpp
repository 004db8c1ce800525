#include <gtest/gtest.h>

#include "support/limits.hpp"

// The limits of the unit-linked plans as the adviser meets them: each input is worked at and beyond each
// of its limits, and what the screen then shows is read back. The key features must state each limit.
namespace kavozel {
namespace {

Limit::Setting paying(int age, const char* option, const char* term = nullptr) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", option);
        if (term) adviser.choose("Premium-paying term", term);
    };
}

const std::vector<Limit> ages = limitsOf({
    {"CV", "Entry age", 0, -1, "0 to 60"},
    {"CV", "Entry age", 60, 61, "0 to 60"},
    {"BT", "Entry age", 18, 17, "18 to 60"},
    {"BT", "Entry age", 60, 61, "18 to 60"},
    {"CL", "Entry age", 18, 17, "18 to 60"},
    {"CL", "Entry age", 60, 61, "18 to 60"},
    {"BD", "Entry age", 18, 17, "18 to 60"},
    {"BD", "Entry age", 60, 61, "18 to 60"},
});

const std::vector<Limit> terms = limitsOf({
    // A policy of 10 to 40 years, a year longer than limited premiums, and not beyond age 85.
    {"CV", "Policy term", 10, 9, "10 to 40 years", paying(30, "Limited Pay", "5 Pay")},
    {"CV", "Policy term", 16, 15, "10 to 40 years", paying(30, "Limited Pay", "15 Pay")},
    {"CV", "Policy term", 40, 41, "10 to 40 years", paying(30, "Limited Pay", "10 Pay")},
    {"BT", "Policy term", 25, 26, "not beyond age 85", paying(60, "Limited Pay", "10 Pay")},
    {"BT", "Policy term", 10, 9, "10 to 40 years", paying(30, "Single Pay")},
});

// The multiple shows one decimal.
Edge multiple(std::string page, double edge, double beyond, std::string shown, std::string wording,
              Limit::Setting setting) {
    return {.page = std::move(page),
            .row = "Death-benefit multiple",
            .edge = edge,
            .beyond = beyond,
            .wording = std::move(wording),
            .setting = std::move(setting),
            .shown = std::move(shown)};
}

const std::vector<Limit> cover = limitsOf({
    // 7 to 20 annual premiums or 1.5 to 4 single ones, and above age 45 at most 10 or 2.
    multiple("CV", 7, 6.5, "7.0", "7 to 20 annual premiums", paying(45, "Limited Pay")),
    multiple("CV", 20, 20.5, "20.0", "7 to 20 annual premiums", paying(45, "Limited Pay")),
    multiple("BT", 10, 10.5, "10.0", "Above age 45 the most is 10 annual premiums",
             paying(46, "Regular Pay")),
    multiple("CL", 1.5, 1, "1.5", "1.5 to 4 times a single premium", paying(45, "Single Pay")),
    multiple("CL", 4, 4.5, "4.0", "1.5 to 4 times a single premium", paying(45, "Single Pay")),
    multiple("BD", 2, 2.5, "2.0", "or 2 times a single one", paying(46, "Single Pay")),
});

const std::vector<std::string> threeWays{"Single Pay", "Limited Pay", "Regular Pay"};
const std::vector<std::string> twoWays{"Single Pay", "Limited Pay"};

const std::vector<Limit> options =
    offersOf({{"CV", "Payment option", threeWays, "or throughout"},
              {"BT", "Payment option", threeWays, "or throughout"},
              {"CL", "Payment option", twoWays, "paid once"},
              {"BD", "Payment option", twoWays, "paid once"},
              {
                  "CV",
                  "Premium-paying term",
                  {"5 Pay", "7 Pay", "10 Pay", "15 Pay", "20 Pay"},
                  "for 5, 7, 10, 15 or 20 years",
              },
              {"BT",
               "Premium-paying term",
               {"15 Pay", "20 Pay"},
               "throughout a term of 15 or 20 years",
               paying(30, "Regular Pay")},
              {
                  "CL",
                  "Premium-paying term",
                  {"7 Pay", "8 Pay", "9 Pay", "10 Pay", "12 Pay", "15 Pay", "20 Pay"},
                  "for 7, 8, 9, 10, 12, 15 or 20 years",
              },
              {
                  "BD",
                  "Premium-paying term",
                  {"7 Pay", "8 Pay", "9 Pay", "10 Pay", "15 Pay", "20 Pay"},
                  "for 7, 8, 9, 10, 15 or 20 years",
              }});

INSTANTIATE_TEST_SUITE_P(UnitLinkedAges, Limits, testing::ValuesIn(ages), named);
INSTANTIATE_TEST_SUITE_P(UnitLinkedTerms, Limits, testing::ValuesIn(terms), named);
INSTANTIATE_TEST_SUITE_P(UnitLinkedCover, Limits, testing::ValuesIn(cover), named);
INSTANTIATE_TEST_SUITE_P(UnitLinkedOptions, Limits, testing::ValuesIn(options), named);

// Paying throughout, the policy term is the paying term; Corvalis runs to age 85, and Brisolde 25 years.
TEST(UnitLinkedPolicyTerms, FollowFromTheirPlansRules) {
    const std::vector<std::tuple<const char*, Limit::Setting, const char*, const char*>> cases{
        {"CV", paying(30, "Regular Pay", "20 Pay"), "20", "throughout a term of 15 or 20 years"},
        {"BT", paying(30, "Regular Pay", "15 Pay"), "15", "throughout a term of 15 or 20 years"},
        {"CL", paying(30, "Limited Pay"), "55", "up to age 85"},
        {"CL", paying(60, "Single Pay"), "25", "up to age 85"},
        {"BD", paying(30, "Limited Pay"), "25", "lasts 25 years"}};
    for (const auto& [page, setup, term, stated] : cases) {
        Adviser adviser(page);
        setup(adviser);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), term) << page;
        EXPECT_NE(popupText(adviser).find(stated), std::string::npos) << page;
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
    EXPECT_NE(keyFeaturesOf("CV").find("The sum assured is at least ₹ 1 lakh,"), std::string::npos);
}

}  // namespace
}  // namespace kavozel
