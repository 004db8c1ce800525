#include <gtest/gtest.h>

#include "host/limits/on_screen.hpp"

// The limits of the health plans as the adviser meets them: each input is worked at and beyond each of
// its limits, and what the screen then shows is read back. The key features must state each limit.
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
};

void PrintTo(const SliderLimit& limit, std::ostream* out) {
    *out << limit.page << " " << limit.row << " " << limit.beyond << " → " << limit.limit;
}

Before atAge(const char* row, int age) {
    return [=](Adviser& adviser) { adviser.slide(row, age); };
}

class HealthSliderLimits : public testing::TestWithParam<SliderLimit> {};

TEST_P(HealthSliderLimits, HoldAndAreStated) {
    const SliderLimit& each = GetParam();
    Adviser adviser(each.page);
    each.setup(adviser);
    adviser.slide(each.row, each.limit);
    EXPECT_EQ(adviser.text(each.field), plainText(each.limit)) << "at the limit";
    adviser.slide(each.row, each.beyond);
    EXPECT_EQ(adviser.text(each.field), plainText(each.limit)) << "beyond it";
    const std::string features = keyFeatures(adviser);
    EXPECT_NE(features.find(each.stated), std::string::npos) << features;
}

INSTANTIATE_TEST_SUITE_P(
    CriticalCare, HealthSliderLimits,
    testing::Values(SliderLimit{"WQS", "Entry age", "CurrentAge_txt", 18, 17, "Entry ages are 18 to 65"},
                    SliderLimit{"WQS", "Entry age", "CurrentAge_txt", 65, 66, "Entry ages are 18 to 65"},
                    // Cover for 10 to 30 years, paid throughout, and not beyond age 85.
                    SliderLimit{"WQS", "Premium-paying term", "PPT_txt", 10, 9, "10 to 30 years",
                                atAge("Entry age", 40)},
                    SliderLimit{"WQS", "Premium-paying term", "PPT_txt", 30, 31, "10 to 30 years",
                                atAge("Entry age", 40)},
                    SliderLimit{"WQS", "Premium-paying term", "PPT_txt", 20, 21, "not beyond age 85",
                                atAge("Entry age", 65)}));

TEST(CriticalCareOptions, IncludeTheirCovers) {
    Adviser adviser("WQS");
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
        EXPECT_EQ(adviser.shown("CardiacHide_mc"), !each.cardiac) << each.option;
        EXPECT_EQ(adviser.shown("CancerHide_mc"), !each.cancer) << each.option;
        EXPECT_EQ(adviser.shown("CriticalHide_mc"), !each.critical) << each.option;
    }
    EXPECT_NE(keyFeatures(adviser).find("Option C all three"), std::string::npos);
}

// Each cover goes by 1 lakh from 5 lakh to 40 lakh.
TEST(CriticalCareSums, StayWithinTheirFloorAndCeiling) {
    Adviser adviser("WQS");
    adviser.choose("Plan option", "Option C");
    adviser.step("Cardiac care", 30);
    EXPECT_EQ(adviser.text("CardiacCare_SA_txt"), "4000000");
    adviser.step("Cardiac care", 1);
    EXPECT_EQ(adviser.text("CardiacCare_SA_txt"), "4000000");
    adviser.step("Critical illness", -5);
    EXPECT_EQ(adviser.text("CriticalIllCare_SA_txt"), "500000");
    adviser.step("Critical illness", -1);
    EXPECT_EQ(adviser.text("CriticalIllCare_SA_txt"), "500000");
    EXPECT_NE(keyFeatures(adviser).find("₹ 5 lakh to ₹ 40 lakh"), std::string::npos);
}

}  // namespace
}  // namespace kavozel
