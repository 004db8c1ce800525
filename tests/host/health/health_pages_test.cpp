#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

TEST(MvPage, ANewAgeRedoesTheTermsBounds) {
    Adviser adviser("MV");
    adviser.choose("Payment option", "Limited Pay");
    adviser.slide("Premium-paying term", 60);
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
    EXPECT_EQ(MyGlobals.DayCover_SA_Child1, 120000);
    adviser.slide("Age", 11);
    const double atEleven = adviser.headline();
    adviser.slide("Age", 12);
    const double atTwelve = adviser.headline();
    EXPECT_GT(atEleven, alone);

    adviser.click("TabPlan_BTN");
    adviser.click("MemberCovers_BTN");
    const std::string popup = "FF_Fam_Select_PopUp_mc.";
    EXPECT_EQ(adviser.text(popup + "SumAssured_txt"), lakhGrouped(100 * MyGlobals.Premium));
    EXPECT_EQ(adviser.takes(adviser.find(popup + "Spouse_OPD_Select_mc")), Takes::nothing);
    adviser.click(popup + "Child1_ATPD_Select_mc");
    adviser.click(popup + "Close_mc");
    const double withAtpd = adviser.headline();
    EXPECT_GT(withAtpd, atTwelve);

    adviser.click("TabChild1_BTN");
    adviser.choose("Insured", "No");
    EXPECT_EQ(adviser.headline(), alone);
    adviser.choose("Insured", "Yes");
    EXPECT_EQ(adviser.headline(), withAtpd);
    adviser.slide("Age", 11);
    EXPECT_EQ(adviser.headline(), atEleven);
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
    adviser.choose("Plan option", "Option C");
    EXPECT_EQ(adviser.line("Total sum assured"), rupees(3500000));
    EXPECT_EQ(adviser.headline(), optionA + optionB);
}

}  // namespace
}  // namespace kavozel
