/*
 * Follows the rider page from the plan that opens it, through its tabs and popups, and back to
 * that plan. Amounts are entered for the rider chosen at the time and stored in MyGlobals under
 * that rider's code, such as TTI or ADB, so a test picks the rider first and then works the rows.
 * The same premiums are shown in the result lines, the details popup and the plan's headline, and
 * the tests check these against one another. Later changes to the plan must carry over to its
 * riders: terms follow, covers are cut, and waivers or whole riders fall away.
 */
#include <gtest/gtest.h>

#include "display/theme.hpp"
#include "headless/offscreen.hpp"
#include "host/kit/wording.hpp"
#include "host/riders/riders.hpp"
#include "host/routes.hpp"
#include "riders/rider_block.hpp"
#include "riders/waiver.hpp"
#include "support/adviser.hpp"
#include "support/one_form.hpp"

namespace kavozel {
namespace {

// The link bears the same name on every plan that offers the riders, so the tests can use it
// whichever plan they start from.
constexpr const char* toRiders = "GoTo_KelvaTovraSup04_BTN";

// Keeps the digits alone, so "1,02,00,000" becomes 10200000. It suits a text with one whole
// amount: "4.45" would become 445, and two numbers in one text would run together.
double amountIn(std::string text) {
    std::erase_if(text, [](char each) { return each < '0' || each > '9'; });
    return toNumber(text);
}

// Each plan that offers the riders is the plan beneath their page, and "back" returns to it; a plan of a
// fixture too, which no route knows. Opened by its label alone, the page lies on the term plan.
TEST(RiderPage, LiesOnThePlanThatOfferedIt) {
    // The route's extends function takes the page now open and names the plan that the rider page
    // should lie on.
    const Route route = riderRoutes().front();
    const std::vector<std::string> plans = plansLeadingTo(riderPageLabel);
    for (const char* plan : {"KVT", "KVT_Wellness", "HTP"})
        EXPECT_TRUE(std::ranges::count(plans, plan)) << plan;
    for (const std::string& plan : plans) {
        Adviser adviser(plan);
        EXPECT_EQ(route.extends(&adviser.app().page()), plan);
        adviser.click(toRiders);
        adviser.click("Back_BTN");
        EXPECT_EQ(adviser.page(), plan);
    }
    // The first fixture offers the riders and is therefore taken as the plan, under its own label.
    // The second does not, so the answer falls back to KVT.
    OneForm offering([](Form& form) { offerRiders(form); });
    EXPECT_EQ(route.extends(&offering.form()), "Fixture");
    OneForm other([](Form&) {});
    EXPECT_EQ(route.extends(&other.form()), "KVT");
    EXPECT_EQ(Adviser(riderPageLabel).app().page().beneath()->route().label, "KVT");
}

TEST(RiderPage, EachRiderKeepsItsOwnAmountsAndTerms) {
    Adviser adviser("KVT");
    adviser.click(toRiders);
    adviser.step("Lump sum", 2);
    adviser.step("Yearly income", 1);
    adviser.slide("Income term", 8);
    adviser.slide("Rider term", 12);
    adviser.choose("Rider", "Accidental Death Benefit (ADB)");
    // The steps so far went to the rider that the page opens with. Another rider must start from
    // zero and not take over the amounts on show.
    EXPECT_EQ(adviser.text("LSAmt_txt"), "0");
    adviser.step("Lump sum", 20);
    EXPECT_EQ(adviser.text("PT_txt"), "PT 25 years");
    adviser.slide("Rider term", 10);
    // Twenty steps make 10,00,000, or 1000 units at 0.36, which is 360. Expenses of 20% raise that
    // to 450, and a year's discount brings it down to 429.
    EXPECT_EQ(MyGlobals.ADB_RP, 429) << "0.36 for each 1000, discounted a year, and 20% expenses";

    adviser.click("Back_BTN");
    adviser.click(toRiders);
    EXPECT_EQ(adviser.text("LSAmt_txt"), "100000");
    EXPECT_EQ(adviser.text("PT_txt"), "PT 12 years");
    // The stored sum is larger than the lump sum of 1,00,000. The other 80,000 stands for the
    // yearly income over its term.
    EXPECT_EQ(MyGlobals.TTI_RSA, 180000);
    adviser.choose("Rider", "Accidental Death Benefit (ADB)");
    EXPECT_EQ(adviser.text("LSAmt_txt"), "1000000");
    EXPECT_EQ(adviser.text("PT_txt"), "PT 10 years");
}

TEST(RiderPage, TheTableAddsUpToThePlansResult) {
    Adviser adviser("KVT");
    adviser.click(toRiders);
    adviser.choose("Rider", "Bedwell Benefit (KRB)");
    // Takes one part of each sort, a lump sum on two riders, a partner cover and a waiver, so that
    // the table has four different premiums to add.
    adviser.step("Lump sum", 4);
    adviser.choose("Rider", "Term & Terminal Illness (TTI)");
    adviser.step("Lump sum", 4);
    adviser.click("TabPartnerCover_BTN");
    adviser.step("Partners' yearly income", 3);
    adviser.click("TabWaiverOfPremium_BTN");
    adviser.click("Waivers_BTN");
    adviser.click("WOP_YN_PopUp_mc.VXR_WOP_Sel_mc");
    adviser.click("WOP_YN_PopUp_mc.Close_mc");

    adviser.click("TermRiderDetails_BTN");
    const auto shown = [&](const std::string& field) {
        return amountIn(adviser.text("Riders_DetPopup_mc." + field));
    };
    double sum = 0;
    for (const char* field : {"TTI_RP_txt", "TTI_PC_RP_txt", "VXR_WOP_RP_txt", "KRB_RP_txt"}) {
        EXPECT_GT(shown(field), 0) << field;
        sum += shown(field);
    }
    // Adds the figures as shown, so a total that was rounded apart from its parts would fail here.
    EXPECT_EQ(shown("Total_RP_txt"), sum);
    const double total = shown("Total_Premium_txt");
    EXPECT_TRUE(adviser.shown("TermRider_mc"));
    // The life cover of 1 crore and the term rider's lump sum of 2 lakh. The other rider and the
    // partner cover are not counted in it.
    EXPECT_EQ(amountIn(adviser.text("TermRider_mc")), 10200000);
    adviser.click("Riders_DetPopup_mc.CloseBtn_MC");
    EXPECT_FALSE(adviser.shown("TermRider_mc"));
    adviser.click("GoTo_KVT_BTN");
    EXPECT_EQ(adviser.headline(), total);
}

// A rider's line holds its own cover alone, each waiver is on the waivers' line, and the lines add up to the
// headline as a calculator adds them.
TEST(RiderPage, WaiversStandApartFromTheirRidersAndTheLinesAddUp) {
    Adviser adviser("KVT");
    adviser.click(toRiders);
    adviser.choose("Rider", "Solvane Plus Benefit (VXR)");
    adviser.step("Lump sum", 4);
    // Kept as text from before the waiver, to show later that taking the waiver leaves the rider's
    // own line alone.
    const std::string rider = adviser.line("Solvane Plus Benefit (VXR)");
    EXPECT_EQ(adviser.line("Waiver of premium"), "") << "no waiver is taken yet";
    adviser.click("TabWaiverOfPremium_BTN");
    adviser.click("Waivers_BTN");
    adviser.click("WOP_YN_PopUp_mc.VXR_WOP_Sel_mc");
    adviser.click("WOP_YN_PopUp_mc.Close_mc");
    // If the waiver cost nothing, an unchanged rider line would prove nothing, so the test stops
    // here.
    ASSERT_GT(MyGlobals.VXR_WOP_RP, 0);

    EXPECT_EQ(adviser.line("Solvane Plus Benefit (VXR)"), rider);
    EXPECT_EQ(adviser.line("Waiver of premium"), rupees(MyGlobals.VXR_WOP_RP));
    adviser.choose("On death or terminal illness", "Yes");
    // The label turns plural with the second waiver. The line under the old label must be gone, or
    // the first waiver would be counted twice.
    EXPECT_EQ(adviser.line("Waiver of premium"), "");
    EXPECT_EQ(adviser.line("Waivers of premium"), rupees(MyGlobals.VXR_WOP_RP + MyGlobals.TTI_WOP_RP));
    double sum = 0;
    for (const Line& line : adviser.quote().lines) {
        // Lines that start with "Its " describe a cover and hold no premium: "₹ 1 lakh to age 47"
        // would be read as 147. A line that says "None" has no digits to add.
        if (!line.label.starts_with("Its ") && line.text != "None") sum += amountIn(line.text);
    }
    EXPECT_EQ(sum, adviser.headline());
}

// The plan pays for 10 years of 25 and the term rider runs for 12, so that every text of two terms shows
// whose terms they are.
TEST(RiderPage, EachTextShowsTheTermsOfItsOwnPart) {
    Adviser adviser("KVT");
    adviser.click(toRiders);
    adviser.step("Lump sum", 2);
    adviser.slide("Rider term", 12);
    // From age 35, the rider's 12 years end at 47, while the partner cover below keeps the
    // policy's 25 years and ends at 60.
    EXPECT_EQ(adviser.line("Its cover"), "₹ 1 lakh to age 47");
    adviser.click("TabPartnerCover_BTN");
    adviser.step("Partners' yearly income", 3);
    EXPECT_EQ(adviser.line("Its partner cover"), "₹ 4.45 lakh to age 60");
    adviser.click("TabWaiverOfPremium_BTN");
    adviser.click("Waivers_BTN");
    EXPECT_EQ(adviser.text("WOP_YN_PopUp_mc.WOP_PPTPT_txt"), "PPT 10 years / PT 25 years");
    adviser.click("WOP_YN_PopUp_mc.ATPD_WOP_Sel_mc");
    adviser.click("WOP_YN_PopUp_mc.Close_mc");
    EXPECT_EQ(adviser.text("Waivers_BTN"), "Accidental disability: Yes · Critical illness: No");

    adviser.click("TermRiderDetails_BTN");
    EXPECT_EQ(adviser.text("Riders_DetPopup_mc.TTI_PPTPT_txt"), "PPT 10 / PT 12");
    EXPECT_EQ(adviser.text("Riders_DetPopup_mc.TTI_PC_PPTPT_txt"), "PPT 10 / PT 25");
    EXPECT_EQ(adviser.text("Riders_DetPopup_mc.TTI_RSA_txt"), "1,00,000");
    // Kept to compare with the life cover popup, which is opened from the plan's own page.
    const std::string riderPremium = adviser.text("Riders_DetPopup_mc.TTI_RP_txt");
    adviser.click("Riders_DetPopup_mc.CloseBtn_MC");
    adviser.click("GoTo_KVT_BTN");
    adviser.click("LifeCover_BTN");
    const auto shown = [&](const char* field) {
        return adviser.text("KVT_LifeCover_Split_mc." + std::string(field));
    };
    EXPECT_EQ(shown("PPTPT_txt"), "PPT 10 / PT 25");
    EXPECT_EQ(shown("RiderPPTPT_txt"), "PPT 10 / PT 12");
    EXPECT_EQ(shown("SumAssured_txt"), "1,00,00,000");
    EXPECT_EQ(shown("Total_RSA_txt"), "1,00,000");
    EXPECT_EQ(shown("BasePol_Prem_txt"), lakhGrouped(MyGlobals.Premium));
    // That popup counts the term rider alone. The partner cover and the waiver, both taken above,
    // must not be in its total.
    EXPECT_EQ(shown("Total_RP_txt"), riderPremium);
}

TEST(RiderPage, ThePageAndItsDetailsCallEachRiderAlike) {
    for (const char* page : {"KVT", "KVT_Wellness"}) {
        Adviser adviser(page);
        adviser.click(toRiders);
        const std::vector<std::string> names = adviser.options("Rider");
        adviser.step("Lump sum", 1);
        adviser.click("TermRiderDetails_BTN");
        std::vector<std::string> titles;
        for (const RiderKind& kind : riderKinds())
            titles.push_back(adviser.text("Riders_DetPopup_mc." + kind.stem + "_Title_txt"));
        // Compares the order as well as the names, since the box and the table must list the
        // riders alike.
        EXPECT_EQ(names, titles) << page;
    }
}

TEST(RiderPage, TheBoxShowsEachRidersNameWholeInTheBodysType) {
    for (const char* page : {"KVT", "KVT_Wellness"}) {
        Adviser adviser(page);
        adviser.click(toRiders);
        for (const std::string& name : adviser.options("Rider")) {
            adviser.choose("Rider", name);
            const Element& field = adviser.find("RiderName_txt");
            ASSERT_EQ(field.text, name);
            const Setting& setting =
                offscreenPainter().typesetter().set(field.text, *field.style, field.canvasRect());
            // The typesetter may set a long name in a smaller size to make it fit. Fitting is
            // therefore not enough: the size must still be that of the body text.
            EXPECT_TRUE(setting.fits && setting.size == theme::body.size) << page << ": " << name;
        }
    }
}

TEST(RiderPage, RidersFollowTheBasePolicy) {
    Adviser adviser("KVT_Wellness");
    adviser.click(toRiders);
    adviser.step("Lump sum", 4);
    adviser.click("TabWaiverOfPremium_BTN");
    adviser.choose("On death or terminal illness", "Yes");
    adviser.click("Back_BTN");
    ASSERT_EQ(adviser.page(), "KVT_Wellness");

    adviser.choose("Premium-paying term", "Single Pay");
    // With a single premium the rider is paid for in one year and its term comes down to 10.
    // Nothing is left to waive after that, so the waiver is taken off.
    EXPECT_EQ(MyGlobals.TTI_PPT, 1);
    EXPECT_EQ(MyGlobals.TTI_PT, 10);
    EXPECT_EQ(MyGlobals.TTI_WOP_Sel.text(), "No");
    adviser.slide("Policy term", 30);
    EXPECT_EQ(MyGlobals.TTI_PT, 30) << "it ran as long as the policy before";
    adviser.slide("Entry age", 66);
    EXPECT_EQ(adviser.line("Rider premium"), "None");
    // At 66 the riders are not just without a premium: the link to their page goes too.
    EXPECT_FALSE(adviser.shown(toRiders));
}

TEST(RiderPage, OnTheSavingsPlanRidersStayWithinItsLifeCover) {
    Adviser adviser("HTP");
    adviser.click(toRiders);
    adviser.choose("Rider", "Accidental Death Benefit (ADB)");
    EXPECT_EQ(adviser.text("RiderName_txt"), "Accidental Death Benefit (ADB)");
    adviser.step("Lump sum", 25);
    // Twenty-five steps of 50,000 would make 12,50,000, but the rider stops at 10,00,000.
    EXPECT_EQ(MyGlobals.ADB_RSA, 1000000);
    adviser.click("TabWaiverOfPremium_BTN");
    adviser.click("Waivers_BTN");
    adviser.click("WOP_YN_PopUp_mc.ATPD_WOP_Sel_mc");
    adviser.click("WOP_YN_PopUp_mc.Close_mc");
    adviser.click("GoTo_HTP_BTN");
    EXPECT_EQ(adviser.line("Riders taken"), "2");

    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(MyGlobals.ADB_RSA, 100000) << "the cover is now 1.25 premiums";
    // The accident rider stays with a smaller cover. The waiver, which was the second one counted,
    // goes with the later premiums.
    EXPECT_EQ(adviser.line("Riders taken"), "1");

    adviser.click(toRiders);
    adviser.choose("Rider", "Term & Terminal Illness (TTI)");
    adviser.step("Lump sum", 1);
    adviser.click("TermRiderDetails_BTN");
    EXPECT_EQ(adviser.text("Riders_DetPopup_mc.TTI_RSA_txt"), "50,000");
    EXPECT_FALSE(adviser.shown("TermRider_mc")) << "the note of the whole life cover is the term plan's";
}

}  // namespace
}  // namespace kavozel
