/*
 * Drives the application through an Adviser, which presses, chooses and slides controls by name,
 * and checks what must hold from one page to the next. Each test builds its own Adviser on a
 * starting page, then reads the outcome from the page, the quote or the shared MyGlobals. A
 * refused press surfaces as std::runtime_error, while a request that the application or page rules
 * out surfaces as std::logic_error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(App, GoesOnOnlyWithAChannelWhoseGateTheTilesObey) {
    Adviser adviser("Home", "");
    EXPECT_THROW(adviser.click("GoTo_Master02_BTN"), std::runtime_error);
    adviser.choose("Your selling channel", "Lomer Bank");
    adviser.click("GoTo_Master02_BTN");
    EXPECT_THROW(adviser.click("GoTo_Medova_BTN"), std::runtime_error);
    EXPECT_FALSE(adviser.shown("GoTo_EC00_BTN"));
    adviser.click("GoTo_POS_BTN");
    EXPECT_EQ(adviser.page(), "POS");
}

TEST(App, CarriesTheCustomerFromPageToPageButNotThePlan) {
    Adviser adviser("Master02");
    adviser.choose("Occupation", "Student");
    adviser.app().open("QN");
    adviser.slide("Entry age", 44);
    adviser.choose("Rider", "ADDL ##");
    adviser.app().open("HLV");
    EXPECT_EQ(adviser.text("CurrentAge_txt"), "44");
    // Occupation and age belong to the customer and survive the change from QN to HLV, but the
    // rider was chosen for QN and must be blank once another plan is open.
    EXPECT_EQ(MyGlobals.RiderWhich.text(), "");
    adviser.click("Back_BTN");
    EXPECT_EQ(adviser.text("Occupation_UW_txt"), "Student");
}

TEST(App, APressOutsideAListOnlyClosesIt) {
    Adviser adviser("QN");
    // The point is taken before the list opens, so the press lands where Back lies. Had it reached
    // that button, the page would no longer be QN.
    const Point back = Robot::grip(adviser.find("Back_BTN"));
    adviser.click("ChooseQN_PPT_BTN");
    adviser.down(back);
    adviser.release();
    EXPECT_EQ(adviser.page(), "QN");
    EXPECT_EQ(adviser.app().page().openPopup(), nullptr);
}

// A group loan that no borrower has a share of, which cannot be priced.
void leaveNoShare(Adviser& adviser) {
    adviser.choose("Coverage", "Joint Life");
    adviser.slide("First borrower's share", 0);
    adviser.slide("Second borrower's share", 0);
}

TEST(App, AnIllustrationLiesOnlyOnAPlanThatHasOne) {
    Adviser adviser("JWT02");
    leaveNoShare(adviser);
    ASSERT_NE(adviser.quote().obstacle, "");
    EXPECT_FALSE(adviser.find("GoTo_Illustration_BTN").enabled);
    // Opening by name goes round the disabled button, so the application itself has to refuse as
    // well.
    EXPECT_THROW(adviser.app().open("Illustration"), std::logic_error);
    adviser.app().open("HLV");
    EXPECT_THROW(adviser.app().open("Illustration"), std::logic_error);
    EXPECT_EQ(adviser.page(), "HLV");

    adviser.app().open("QN");
    adviser.click("GoTo_Illustration_BTN");
    EXPECT_EQ(adviser.page(), "Illustration");
    // The page has changed to Illustration, yet the plan behind it must still be QN.
    EXPECT_EQ(adviser.app().page().plan().route().label, "QN");
}

TEST(App, ThePremiumIsOnlyEverThatOfThePolicyOnScreen) {
    Adviser adviser("JWT02");
    EXPECT_EQ(MyGlobals.Premium, adviser.headline());
    leaveNoShare(adviser);
    // NaN equals nothing, itself included, so isnan is needed to tell that the old premium was
    // dropped.
    EXPECT_TRUE(std::isnan(MyGlobals.Premium)) << "nothing can be priced";

    // A premium that the adviser entered stays while the rest cannot be priced.
    adviser.app().open("CV");
    adviser.step("Annual premium", 2);
    const double entered = MyGlobals.Premium;
    adviser.click("TabFunds_BTN");
    adviser.choose("Invest in", "An allocation over several funds");
    ASSERT_NE(adviser.quote().obstacle, "");
    EXPECT_EQ(MyGlobals.Premium, entered);
}

TEST(App, EveryPopUpClosesByAButtonOrAPressOutside) {
    const struct {
        const char* page;
        const char* opener;
        std::string close;
    } popups[] = {
        {"QN", "KeyFeatures_BTN", "QN_KeyFeaturesPop_MC.QN_KeyClose_MC"},
        {"EC00", "ChooseProduct_BTN", "PopUpECProducts_mc.Close_BTN"},
        {"EC00", "OtherProducts_BTN", "UnlistedProducts_mc.Close_BTN"},
    };
    for (const auto& [page, opener, close] : popups) {
        Adviser adviser(page);
        adviser.click(opener);
        const Element& button = adviser.find(close);
        EXPECT_TRUE(button.shown()) << close;
        EXPECT_GE(std::min(button.rect.width, button.rect.height), targetSize) << close;
        adviser.click(close);
        EXPECT_EQ(adviser.app().page().openPopup(), nullptr) << close;
        adviser.click(opener);
        // The second opening tests the other way out. This point must stay clear of all three
        // panels for the press to count as outside.
        adviser.down({2, 790});
        adviser.release();
        EXPECT_EQ(adviser.app().page().openPopup(), nullptr) << close;
    }
}

TEST(App, UnknownNamesAreErrors) {
    Adviser adviser("QN");
    EXPECT_THROW(adviser.app().page().write("Nothing_txt", 1), std::logic_error);
    EXPECT_THROW(adviser.app().page().call(Operation::CommutCal), std::logic_error);
}

}  // namespace
}  // namespace kavozel
