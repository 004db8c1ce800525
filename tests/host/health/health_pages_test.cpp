/*
 * Works the MV and WQS pages through their tabs, rows and popups, and checks that premiums, terms
 * and sums assured follow what is entered. Premiums are compared with each other and not with
 * fixed figures: a headline is noted, an input changes, and the next headline must be higher, the
 * same or a sum of earlier ones. Layout is checked through the scene drawn from the page's root,
 * and tooltips through the popup that is open.
 */
#include <gtest/gtest.h>

#include "display/scene.hpp"
#include "host/kit/wording.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(MvPage, ANewAgeRedoesTheTermsBounds) {
    Adviser adviser("MV");
    adviser.choose("Payment option", "Limited Pay");
    adviser.slide("Premium-paying term", 60);
    // The paying term goes to 60 first, so that the new age has something to cut: at 65 the policy
    // term is 35, up to age 100, and the paying term falls to 34, a year less.
    adviser.slide("Proposer's age", 65);
    EXPECT_EQ(MyGlobals.PPT2, 34);
    EXPECT_EQ(MyGlobals.PolicyTerm, 35);
}

TEST(MvPage, EachMemberAndCoverAddsToThePremiumWhileItApplies) {
    Adviser adviser("MV");
    const double alone = adviser.headline();
    adviser.click("TabChild1_BTN");
    adviser.choose("Insured", "Yes");
    adviser.choose("Days a year", "60");
    // 60 days at 2,000 a day.
    EXPECT_EQ(MyGlobals.DayCover_SA_Child1, 120000);
    adviser.slide("Age", 11);
    const double atEleven = adviser.headline();
    adviser.slide("Age", 12);
    // Noted before the rider is added, so that the rider's cost is not mixed up with that of the
    // extra year of age.
    const double atTwelve = adviser.headline();
    EXPECT_GT(atEleven, alone);

    adviser.click("TabPlan_BTN");
    adviser.click("MemberCovers_BTN");
    const std::string popup = "FF_Fam_Select_PopUp_mc.";
    EXPECT_EQ(adviser.text(popup + "SumAssured_txt"), lakhGrouped(100 * MyGlobals.Premium));
    // The spouse is not insured in this test, so the spouse's box must not answer a click.
    EXPECT_EQ(adviser.takes(adviser.find(popup + "Spouse_OPD_Select_mc")), Takes::nothing);
    adviser.click(popup + "Child1_ATPD_Select_mc");
    adviser.click(popup + "Close_mc");
    const double withAtpd = adviser.headline();
    EXPECT_GT(withAtpd, atTwelve);

    adviser.click("TabChild1_BTN");
    adviser.choose("Insured", "No");
    EXPECT_EQ(adviser.headline(), alone);
    // Insuring the child again brings back the age, the days and the rider as they were left, with
    // no need to enter them anew.
    adviser.choose("Insured", "Yes");
    EXPECT_EQ(adviser.headline(), withAtpd);
    // The rider is still picked but does not count at 11, so the headline returns to the figure
    // noted before it was added.
    adviser.slide("Age", 11);
    EXPECT_EQ(adviser.headline(), atEleven);
}

// The heading that a line of the result stands under, set in from it, as the card is drawn; or none.
std::string headingOver(Adviser& adviser, const std::string& label) {
    const Scene scene = sceneOf(adviser.app().page().root());
    // The label must match in full and sit directly in a ResultCard, so the same words elsewhere
    // on the page are passed over.
    const auto line = std::ranges::find_if(scene, [&](const Shape& shape) {
        return shape.element->text == label && dynamic_cast<const ResultCard*>(shape.element->parent());
    });
    // No expected heading reads like this, so a missing line fails even where the table expects no
    // heading.
    if (line == scene.end()) return "no line " + label;
    const Shape* heading = nullptr;
    // y grows downwards, so the nearest heading is the one with the greatest y that is still above
    // the line.
    for (const Shape& shape : scene) {
        if (shape.style == &theme::smallHeading && shape.rect.y < line->rect.y &&
            (!heading || shape.rect.y > heading->rect.y))
            heading = &shape;
    }
    // A line that is not set in from the heading does not belong to it: Total premiums gives an
    // empty string even with a heading higher up.
    return heading && line->rect.x > heading->rect.x ? heading->element->text : "";
}

// The members' premiums and the base and rider premiums each add up to the headline, so each stands as a
// group of its own, and no line of one reads as a part of a line of the other.
TEST(MvPage, EachSplitOfThePremiumStandsUnderItsOwnHeading) {
    Adviser adviser("MV");
    adviser.click("TabSpouse_BTN");
    adviser.choose("Insured", "Yes");
    const std::pair<const char*, const char*> lines[] = {
        {"Proposer", "Annual premium by member"},
        {"Spouse", "Annual premium by member"},
        {"Base premium", "Annual premium by plan and riders"},
        {"Rider premium", "Annual premium by plan and riders"},
        {"Total premiums", ""},
        {"Proposer's disability cover", ""},
    };
    for (const auto& [label, heading] : lines) EXPECT_EQ(headingOver(adviser, label), heading) << label;
}

TEST(MvPage, EachTooltipOpensFromTheRowThatItExplains) {
    Adviser adviser("MV");
    const struct {
        const char* tab;
        const char* button;
        const char* tooltip;
    } tips[] = {
        {"TabPlan_BTN", "AboutOutPatientOption_BTN", "Diagnostic_TT_mc"},
        {"TabProposer_BTN", "AboutDaysAYear_BTN", "RB_Hospi_TT_mc"},
        {"TabProposer_BTN", "AboutSurgery_BTN", "RB_Surgi_TT_mc"},
        {"TabProposer_BTN", "AboutCriticalIllness_BTN", "SurvivalPeriod_TT_mc"},
        {"TabProposer_BTN", "TreatmentOverseas_BTN", "Overseas_TT_mc"},
    };
    for (const auto& [tab, button, tooltip] : tips) {
        adviser.click(tab);
        adviser.click(button);
        const Popup* open = adviser.app().page().openPopup();
        ASSERT_NE(open, nullptr) << button;
        EXPECT_EQ(open->panel()->name, tooltip);
        adviser.click(std::string(tooltip) + ".Close_MC");
    }
    EXPECT_EQ(adviser.app().page().root().find("AboutHospitalCash_BTN"), nullptr);
}

TEST(WqsPage, TotalsAndPricesOnlyTheCoversOfTheOption) {
    Adviser adviser("WQS");
    adviser.step("Cancer care", 5);
    EXPECT_EQ(adviser.line("Total sum assured"), rupees(2500000));
    const double optionA = adviser.headline();
    adviser.choose("Plan option", "Option B");
    EXPECT_EQ(adviser.line("Total sum assured"), rupees(1000000));
    const double optionB = adviser.headline();
    // Option C takes both sets of covers, 25,00,000 + 10,00,000 = 35,00,000, so the cancer care
    // stepped up at the start must outlast the switch to option B.
    adviser.choose("Plan option", "Option C");
    EXPECT_EQ(adviser.line("Total sum assured"), rupees(3500000));
    EXPECT_EQ(adviser.headline(), optionA + optionB);
}

}  // namespace
}  // namespace kavozel
