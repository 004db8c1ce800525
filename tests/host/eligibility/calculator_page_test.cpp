/*
 * Works the points calculator on page EC00 as an adviser would: picks a product from a menu,
 * enters rider premiums, changes the term and reads the points. The helpers of the fixture carry
 * the repeated presses, and the tests follow what each change keeps or clears. The estimate has to
 * be chosen before a product, because it decides which of the two menus opens.
 */
#include <gtest/gtest.h>

#include "eligibility/product_menus.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

// GoogleTest builds a new fixture for each test, so each one begins with its own Adviser on EC00.
class Calculator : public testing::Test {
protected:
    void pick(const std::string& tab, const std::string& entry) {
        adviser.click("ChooseProduct_BTN");
        // The name is read from whichever panel is open, so one helper serves both menus. With
        // PopUpECProducts_mc open, the entry HTP becomes PopUpECProducts_mc.HTP_MC. The tab is
        // pressed first to bring up the page that holds the entry.
        const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
        adviser.click(menu + tab + "_MC");
        adviser.click(menu + entry + "_MC");
    }

    // In its field, or where a slider shows it in words, as the slider's figure and unit.
    bool termShown() {
        // The cast gives null both when the row is absent and when it is not a slider, so the test
        // of slider below covers both.
        const auto* slider = dynamic_cast<const SliderRow*>(adviser.row("Premium-paying term"));
        return adviser.shown("PPT_txt") || (slider && slider->live());
    }

    // Opens the entry unless it is already showing, types the figure and leaves by the given
    // button: EC_Save_mc submits it, EC_Close_mc abandons it.
    void enterRider(const std::string& premium, const std::string& button) {
        if (!adviser.shown("TotalRiderPrem_MC")) adviser.click("RiderPremiums_BTN");
        adviser.type("TotalRiderPrem_MC.ADB_txt", premium);
        adviser.click("TotalRiderPrem_MC." + button);
    }

    // The sum above the points, that gives them.
    const std::string& working() { return adviser.find("ECPoints_txt").parent()->children().front()->text; }

    Adviser adviser{"EC00"};
};

TEST_F(Calculator, EveryProductOfBothMenusHasOneTermAndEarnsPoints) {
    for (const auto& [estimate, menu] : {std::pair{"EC estimate", PopUpECProducts_Menu2_mc_1371()},
                                         std::pair{"EP estimate", PopUpEPProducts_Menu_mc_1382()}}) {
        adviser.choose("Estimate", estimate);
        for (const ProductPage& page : menu.pages) {
            for (const Product& product : page.products) {
                SCOPED_TRACE(product.shown);
                pick(page.label, product.buttonStem());
                EXPECT_TRUE(termShown());
                // Each ! turns a pointer into a bool, so != demands that exactly one of the two
                // rows exists.
                EXPECT_TRUE(!adviser.row("Premium-paying term") != !adviser.row("Annuity type"));
                EXPECT_GT(adviser.headline(), 0);
            }
        }
    }
}

TEST_F(Calculator, PointsCountOnlyTheLastSaveThatPassed) {
    enterRider("500", "EC_Save_mc");
    // (1,00,000 + 500) × 30% × 200% = 60,300.
    EXPECT_EQ(adviser.text("ECPoints_txt"), "60,300");
    EXPECT_EQ(adviser.line("Annual premium"), "₹ 1,00,000");
    EXPECT_EQ(adviser.line("Rider premiums"), "₹ 500");
    EXPECT_EQ(adviser.line("Term multiplier"), "30%");
    EXPECT_EQ(adviser.line("EC factor"), "200%");
    EXPECT_EQ(working(), "(1,00,000 + 500) × 30% × 200% =");
    // A save of 44 is turned down, so the 500 saved earlier still counts.
    enterRider("44", "EC_Save_mc");
    EXPECT_EQ(MyGlobals.ECPoints, 60300);
    enterRider("9000", "EC_Close_mc");
    EXPECT_EQ(adviser.text("ECPoints_txt"), "60,300");
    EXPECT_EQ(MyGlobals.TotalRiderPrem, 500);

    pick("NonPAR", "LQM");
    adviser.choose("Estimate", "EP estimate");
    // Half of 60,300, so the saved 500 still counts although the field goes on showing the
    // abandoned 9000. Picking GLM below empties the field.
    EXPECT_EQ(adviser.headline(), 30150);
    EXPECT_EQ(adviser.text("TotalRiderPrem_MC.ADB_txt"), "9000");
    pick("Pension", "GLM");
    EXPECT_EQ(adviser.headline(), 2000);
    EXPECT_EQ(adviser.text("TotalRiderPrem_MC.ADB_txt"), "");
}

// Figures typed into the entry and closed without saving count for nothing, so the rider condition does not
// speak of them; once saved, it stays through later figures that are not.
TEST_F(Calculator, TheRiderConditionWaitsForASave) {
    pick("NonPAR", "HTP");
    EXPECT_FALSE(adviser.shown("EC_Rider_Condition_mc"));
    enterRider("500", "EC_Close_mc");
    EXPECT_FALSE(adviser.shown("EC_Rider_Condition_mc"));
    enterRider("500", "EC_Save_mc");
    EXPECT_TRUE(adviser.shown("EC_Rider_Condition_mc"));
    enterRider("9000", "EC_Close_mc");
    EXPECT_TRUE(adviser.shown("EC_Rider_Condition_mc"));
}

TEST_F(Calculator, ASinglePremiumClearsTheRidersOnceAndItsHintGoesWithIt) {
    pick("ULIP", "BD");
    enterRider("10000", "EC_Save_mc");
    adviser.choose("Premium-paying term", "Single Pay");
    EXPECT_EQ(adviser.headline(), 500);
    EXPECT_TRUE(adviser.shown("SinglePremMsg_txt"));
    enterRider("10000", "EC_Save_mc");
    // The riders are cleared at the change to Single Pay, not barred after it. A new 10,000 on
    // 1,00,000 adds a tenth: 500 becomes 550.
    EXPECT_EQ(adviser.headline(), 550);
    adviser.choose("Premium-paying term", "7 Pay");
    EXPECT_FALSE(adviser.shown("SinglePremMsg_txt"));
}

// Steadmark's variants rate a single premium apart, and each clears the rider premiums saved before it.
TEST_F(Calculator, EverySteadmarkSinglePremiumClearsTheRiders) {
    pick("NonPAR", "STMK");
    for (const auto& [variant, points] :
         {std::pair{"Standard", 500}, {"Endowment", 3000}, {"Whole life", 2000}}) {
        SCOPED_TRACE(variant);
        adviser.choose("Plan variant", variant);
        // The round before ended on Single Pay, so the term goes back to 10 Pay to make the change
        // happen afresh for each variant.
        adviser.choose("Premium-paying term", "10 Pay");
        enterRider("2000", "EC_Save_mc");
        adviser.choose("Premium-paying term", "Single Pay");
        EXPECT_EQ(adviser.headline(), points);
        enterRider("2000", "EC_Save_mc");
        // Riders of 2,000 on 1,00,000 add 2%, so 500 becomes 510. Multiplying before dividing
        // keeps the integers exact, as 102 / 100 alone would be 1.
        EXPECT_EQ(adviser.headline(), points * 102 / 100);
    }
}

TEST_F(Calculator, NoRatingOrConditionOutlastsItsPicker) {
    pick("NonPAR", "STMK");
    adviser.choose("Plan variant", "Endowment");
    EXPECT_EQ(MyGlobals.EC_Factor, 125);
    adviser.choose("Plan variant", "Standard");
    EXPECT_EQ(MyGlobals.EC_Factor, 25);
    adviser.choose("Plan variant", "Income");
    EXPECT_TRUE(adviser.shown("EC_HTP_TTI_Condition_mc"));
    // A product from the other list must also clear the condition left by the Income variant.
    adviser.click("OtherProducts_BTN");
    adviser.click("UnlistedProducts_mc.eXW_MC");
    EXPECT_FALSE(adviser.shown("EC_HTP_TTI_Condition_mc") || adviser.shown("EC_Rider_Condition_mc"));
    EXPECT_EQ(adviser.headline(), 7500);
}

TEST_F(Calculator, TurningAMenuPutsAwayWhatIsSaidOfTheProductUntilTheMenuCloses) {
    for (const auto& [estimate, menu, product, note] :
         {std::tuple{"EC estimate", "PopUpECProducts_mc", "HTP", "EC_Rider_Condition_mc"},
          std::tuple{"EP estimate", "PopUpEPProducts_mc", "HTS_NROP", "SinglePremMsg_txt"}}) {
        SCOPED_TRACE(estimate);
        adviser.choose("Estimate", estimate);
        pick("NonPAR", product);
        // The rider condition waits for a rider premium.
        enterRider("500", "EC_Save_mc");
        adviser.click("ChooseProduct_BTN");
        // Opening the menu alone leaves the note in place; it goes when another tab is turned to,
        // and returns once a press outside closes the menu.
        EXPECT_TRUE(adviser.shown(note));
        adviser.click(std::string(menu) + ".PAR_MC");
        EXPECT_TRUE(adviser.shown(menu));
        EXPECT_FALSE(adviser.shown(note));
        adviser.down({2, 2});
        adviser.release();
        EXPECT_TRUE(adviser.shown(note));
    }
}

TEST_F(Calculator, AHealthProductStartsFromItsShortestTermAndTakesAnother) {
    adviser.choose("Estimate", "EP estimate");
    for (const char* product : {"Kinetra_ROP", "Kinetra_NROP"}) {
        pick("Health", product);
        EXPECT_EQ(adviser.headline(), 15000);
        adviser.choose("Premium-paying term", "11 Pay");
        // At 3000 a year, 11 years give 33000, and the 15000 at the start fits a term of 5.
        EXPECT_EQ(adviser.headline(), 33000);
    }
}

TEST_F(Calculator, PayingTill60TakesAnAgeThatLeavesATerm) {
    // Set before the page is opened again, so that it opens for a customer already past 60.
    MyGlobals.CurrentAge = 62;
    adviser.app().open("EC00");
    pick("Protection", "DLV");
    adviser.choose("Premium-paying term", "Pay till Age 60");
    // From 62 the term would be 60 - 62 = -2 years. A term of 5 corresponds to an age of 55, and
    // at 30 it is 60 - 30 = 30.
    EXPECT_EQ(MyGlobals.PPT2, 5);
    adviser.slide("Entry age", 30);
    EXPECT_EQ(adviser.line("Premium-paying term"), "30 years");
}

TEST_F(Calculator, TabStaysWithinTheRiderEntry) {
    adviser.click("RiderPremiums_BTN");
    // The click puts the focus on KRB_txt, from which Tab must reach another rider field and not
    // the page behind.
    adviser.click("TotalRiderPrem_MC.KRB_txt");
    adviser.stage().key(Key::tab);
    EXPECT_EQ(adviser.stage().focus()->name, "WOP_txt");
}

}  // namespace
}  // namespace kavozel
