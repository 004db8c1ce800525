#include <gtest/gtest.h>

#include "display/theme.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

// A title that takes two lines pushes the line beneath it down, and its neighbours' lines with it.
TEST(SolutionsPage, TheNeedsTilesStartTheirLinesLevel) {
    Adviser adviser("Master02");
    std::vector<double> tops;
    for (const char* tile : {"GoTo_HLV_BTN", "GoTo_ProtectionNeed_BTN", "GoTo_IncomeGoal_BTN"}) {
        const Element& blurb = *adviser.find(tile).children().back();
        ASSERT_FALSE(blurb.text.empty()) << tile;
        tops.push_back(blurb.canvasRect().y);
    }
    EXPECT_EQ(tops, std::vector<double>(3, tops.front()));
    EXPECT_EQ(adviser.find("GoTo_ProtectionNeed_BTN").children().front()->style, &theme::wrappedHeading)
        << "the long title is on two lines";
}

// The box says what the adviser picked, though the record keeps the bracket's own words, and says it again
// on coming back to the page, whose record the other pages share.
TEST(SolutionsPage, TheIncomeBoxShowsTheBracketAsItWasPicked) {
    Adviser adviser("Master02");
    adviser.choose("Annual income", "7.5 to 10 lakh");
    EXPECT_EQ(adviser.text("Income_UW_txt"), "7.5 to 10 lakh");
    EXPECT_EQ(MyGlobals.Income_UW.text(), "7.5 Lac to <10 Lac");
    EXPECT_EQ(MyGlobals.Income_Brac_UW, 5);
    adviser.app().open("HLV");
    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.text("Income_UW_txt"), "7.5 to 10 lakh");
}

}  // namespace
}  // namespace kavozel
