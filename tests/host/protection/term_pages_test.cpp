/*
 * Runs the term plans' pages through the rules that they share: equal prices for equal cover,
 * paying terms tied to the policy term, choices withdrawn when the age rules them out, and riders
 * dropped by single pay. Several tests run the same steps over a table of pages and add the page's
 * label to the expectation, so that a failure tells which page broke. What a page stores is read
 * from MyGlobals, where PPT2 is the paying term in years.
 */
#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

using Texts = std::vector<std::string>;
constexpr const char* payingTerm = "Premium-paying term";

TEST(TermPages, TheSameCoverCostsTheSameOnEveryPlan) {
    for (const char* page : {"QNP", "HMW", "DLV", "DLVS", "eXW"}) {
        Adviser adviser(page, "Broking");
        adviser.slide("Entry age", 34);
        EXPECT_EQ(adviser.text("Result_txt"), "₹ 18,859") << page;
    }
}

TEST(TermPages, RegularPayFollowsThePolicyTermAndSinglePayIsOneYear) {
    // The row is part of the case because DLVS offers the ways of paying under another label than
    // the other pages.
    const std::pair<const char*, const char*> cases[] = {
        {"DLV", payingTerm}, {"eXW", payingTerm}, {"Recommendation", payingTerm}, {"DLVS", "Payment option"}};
    for (const auto& [page, row] : cases) {
        Adviser adviser(page);
        adviser.choose(row, "Regular Pay");
        adviser.slide("Policy term", 33);
        EXPECT_EQ(MyGlobals.PPT2, 33) << page;
        adviser.choose(row, "Single Pay");
        EXPECT_EQ(MyGlobals.PPT2, 1) << page;
    }
    // These pages offer the policy term as a list of choices, not as a slider, so it is chosen by
    // its text.
    for (const char* page : {"QD", "BHQ", "BHQP"}) {
        Adviser adviser(page);
        adviser.choose(payingTerm, "Regular Pay");
        adviser.choose("Policy term", "40");
        EXPECT_EQ(MyGlobals.PPT2, 40) << page;
    }
}

TEST(TermPages, TermsThatNoLongerFitTheAgeAreWithdrawn) {
    Adviser dlv("DLV");
    dlv.slide("Entry age", 55);
    dlv.choose(payingTerm, "Pay till Age 60");
    dlv.slide("Entry age", 56);
    EXPECT_EQ(dlv.options(payingTerm), (Texts{"5 Pay", "10 Pay", "12 Pay", "Single Pay"}));
    // The withdrawn choice falls back to 10 Pay, not to the first entry of the list.
    EXPECT_EQ(MyGlobals.PPT2, 10);

    Adviser hmw("HMW");
    hmw.slide("Entry age", 59);
    EXPECT_EQ(hmw.options(payingTerm), (Texts{"5", "10"}));
    hmw.slide("Entry age", 60);
    EXPECT_EQ(hmw.options(payingTerm), Texts{"5"});
    EXPECT_EQ(hmw.line("Covered until"), "age 70");
}

TEST(TermPages, SinglePayDropsTheRiderForGood) {
    Adviser adviser("eXW");
    adviser.choose("Rider", "ADDL ##");
    adviser.choose(payingTerm, "5 Pay");
    EXPECT_GT(adviser.headline(), MyGlobals.Premium);
    adviser.choose(payingTerm, "Single Pay");
    EXPECT_EQ(adviser.options("Rider"), Texts{"No Rider"});
    // Going back to a paying term that allows riders must not bring the old one back, or the
    // premium would rise unasked.
    adviser.choose(payingTerm, "5 Pay");
    EXPECT_EQ(adviser.line("Rider premium"), "None");
}

TEST(TermPages, ADroppedRiderIsAnnouncedUntilTheNextInput) {
    // Each page is paired with an input that makes it drop its rider: a new paying term on one, a
    // new sum assured on the other.
    const std::pair<const char*, std::function<void(Adviser&)>> cases[] = {
        {"QN", [](Adviser& adviser) { adviser.choose(payingTerm, "5 Pay"); }},
        {"eXW", [](Adviser& adviser) { adviser.step("Sum assured", 1); }}};
    for (const auto& [page, dropRider] : cases) {
        Adviser adviser(page);
        adviser.choose("Rider", "ADDL ##");
        dropRider(adviser);
        EXPECT_EQ(adviser.text("RiderWhich_txt"), "No Rider") << page;
        const std::string notice = adviser.text("ADDL_70yrMax_txt");
        EXPECT_NE(notice.find("removed the accidental rider"), std::string::npos) << page;
        // Settling the page again is not an input, so the notice has to survive it. Only the next
        // step clears it.
        adviser.app().page().settle();
        EXPECT_EQ(adviser.text("ADDL_70yrMax_txt"), notice) << "a replay keeps it, on " << page;
        // The same kind of input, with no rider left to drop.
        adviser.step("Sum assured", 1);
        EXPECT_EQ(adviser.text("ADDL_70yrMax_txt"), "") << page;
    }
}

TEST(TermPages, RapidProtectTakesItsPolicyTermFromTheWayOfPaying) {
    Adviser adviser("Rapt", "Calder Bank");
    EXPECT_EQ(adviser.options("Package"), (Texts{"50,00,000", "70,00,000"}));
    EXPECT_EQ(adviser.text("PolicyTerm_txt"), "11");
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide(payingTerm, 30);
    EXPECT_EQ(adviser.text("PolicyTerm_txt"), "30");
    adviser.slide(payingTerm, 40);
    adviser.slide("Entry age", 45);
    // The 40 years set before would run to age 85 from 45. They are cut to 30, which ends at 75.
    EXPECT_EQ(adviser.line("Covered until"), "age 75");
    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(adviser.text("PPT_txt") + " " + adviser.text("YearPPT_txt"), "1 Year");
    // A single premium still buys 10 years of cover, so here the paying term and the policy term
    // part ways.
    EXPECT_EQ(adviser.quote().sale.policyTerm, 10);
}

TEST(TermPages, APremiumBuysTheCoverThatCostsIt) {
    Adviser adviser("BHQP");
    adviser.slide("Entry age", 55);
    adviser.step("Annual premium", 3);
    EXPECT_EQ(MyGlobals.Premium, 5300000);
    adviser.click("LifeCover_BTN");
    // The headline of this page is the cover and not the premium, because the premium is what the
    // user sets.
    EXPECT_EQ(adviser.text("BHQP_LifeCoverSA_PopUp_mc.SumAssured_txt"), lakhGrouped(adviser.headline()));
}

TEST(TermPages, TheLifeCoverPopupFollowsTheRiderPackage) {
    Adviser adviser("QD");
    // The second round takes the package off again, so the popup must drop the figure that it
    // showed in the first. It is closed at the end of each round before the row is worked again.
    for (const auto& [package, cover] : {std::pair{"Rider Package 2", "1,15,00,000"}, {"No Rider", "None"}}) {
        adviser.choose("Rider package", package);
        adviser.click("LifeCover_BTN");
        EXPECT_EQ(adviser.text("QDII_LifeCoverSA_PopUp_mc.Total_RSA_txt"), cover);
        adviser.click("QDII_LifeCoverSA_PopUp_mc.CloseBtn_MC");
    }
}

TEST(TermPages, RidersOfTheLongPlansEndAt75) {
    Adviser adviser("QD");
    adviser.slide("Entry age", 60);
    adviser.choose("Rider package", "Rider Package 2");
    const std::string overThirtyYears = adviser.line("Rider premium");
    adviser.choose("Policy term", "40");
    // From age 60 the riders stop at 75, after 15 years. Ten more years of policy therefore add
    // nothing to their premium.
    EXPECT_EQ(adviser.line("Rider premium"), overThirtyYears);
    adviser.click("LifeCover_BTN");
    EXPECT_EQ(adviser.text("QDII_LifeCoverSA_PopUp_mc.RiderPPTPT_txt"), "10 and 15 years");
}

TEST(TermPages, TheRecommendedPackageCostsWhatItDoesOnItsOwnPage) {
    // Only the number is kept from the first Adviser, before the second one starts to work on the
    // same MyGlobals.
    const double onItsOwn = Adviser("Rapt").headline();
    Adviser adviser("Recommendation");
    adviser.choose(payingTerm, "10 Pay");
    adviser.choose("Rapid Protect package", "50,00,000");
    EXPECT_EQ(adviser.line("Package premium"), rupees(onItsOwn));
}

TEST(TermPages, TheRecommendationOpensWithTheCoverThatWasFound) {
    for (const auto& [page, until] : {std::pair{"HLV", "age 60"}, {"ProtectionNeed", "age 70"}}) {
        Adviser adviser(page);
        // The old value of 70 would show up as a wrong age on the first page, which has to answer
        // 60.
        MyGlobals.QD_AgeCover = 70;  // as an earlier visit to the protection requirement leaves it
        // Read before the jump, so that the recommendation is compared with what the page of the
        // need had found.
        const double needed = MyGlobals.Recommended_Sum_Assured;
        adviser.click("GoTo_Recommendation_BTN");
        EXPECT_EQ(adviser.line("Life cover"), rupees(needed));
        EXPECT_EQ(adviser.line("Covered until"), until);
    }
}

}  // namespace
}  // namespace kavozel
