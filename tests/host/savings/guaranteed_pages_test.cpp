/*
 * Drives the guaranteed savings pages through an Adviser, which sets rows by their labels, and
 * then compares the texts, quotes and options on show with fixed figures. The pages also write to
 * the shared record MyGlobals, which the tests read for terms, ages and riders that a change of
 * input should have moved. Most checks depend on the order of the steps: a choice is made first,
 * and a later change of age, term or premium must then adjust it or take it away. The PickedRider
 * tests do this for riders, the others for terms, options and goals.
 */
#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "support/adviser.hpp"
#include "support/limits.hpp"

namespace kavozel {
namespace {

constexpr const char* pair = "Paying and policy term";

// std::stod reads the leading number and ignores what follows it, so a unit after the figure does
// no harm; a line that starts with no number throws and fails the test.
double yearlyReturn(Adviser& adviser) { return std::stod(adviser.line("Yearly return")); }

TEST(GuaranteedPages, GiveAFairReturnOnOpeningAndAtEitherEndOfTheAges) {
    for (const char* page : {"LQM", "LQM_POS", "AMB", "TDWL", "STMK", "STMK_POS", "Tessel", "HT"}) {
        for (const bool goal : {false, true}) {
            SCOPED_TRACE(page);
            Adviser adviser(page);
            // A page without this row stays in its one direction, so its second round repeats the
            // first.
            if (goal && adviser.row("Start from")) adviser.choose("Start from", "A goal");
            EXPECT_GT(yearlyReturn(adviser), 1);
            EXPECT_LT(yearlyReturn(adviser), 8);
            // A slider stops at its own bounds, as the waiver test shows when 99 gives a proposer
            // of 53, so 0 and 99 reach the ends of whatever ages a page takes.
            for (const int age : {0, 99}) {
                adviser.slide("Entry age", age);
                EXPECT_GT(yearlyReturn(adviser), 1);
            }
        }
    }
}

TEST(GuaranteedPages, AnEndowmentIsPricedInBothDirections) {
    Adviser adviser("STMK_POS");
    EXPECT_EQ(adviser.text("Result_txt"), "₹ 20,39,683");
    adviser.choose("Start from", "A goal");
    // A premium of 1,00,000 brings 20,39,683, so a goal of 20,00,000 costs the same share of it:
    // 100000 × 2000000 / 2039683, about 98,054.
    EXPECT_NEAR(adviser.headline(), 100000.0 * 2000000 / 2039683, 1);
}

TEST(GuaranteedPages, AGoalTooSmallForTheLeastPremiumNamesOneThatWillDo) {
    Adviser adviser("STMK_POS");
    adviser.choose("Start from", "A goal");
    adviser.step("Maturity sum wanted", -20);
    // At the rate of the test above, a premium of 50,000 brings about 10,19,842, which the message
    // gives rounded up as 10,20,000. One step up from the goal set here is enough to clear it.
    EXPECT_EQ(adviser.text("LeastPremium_txt"),
              "The base premium must be at least ₹ 50,000. Raise the goal to ₹ 10,20,000 or more.");
    adviser.step("Maturity sum wanted", 1);
    EXPECT_EQ(adviser.text("LeastPremium_txt"), "");
}

TEST(GuaranteedPages, AWholeLifeOptionLeadsToItsOwnPageFromItsYoungestAge) {
    Adviser adviser("STMK");
    adviser.slide("Entry age", 44);
    // The whole list is compared, so a whole life option offered one year too early fails here.
    EXPECT_EQ(adviser.options("Plan option"), (std::vector<std::string>{"Endowment", "Regular Income"}));
    adviser.slide("Entry age", 45);
    adviser.choose("Plan option", "Whole Life Income – Joint Life");
    // The choice opens another page, and the option has to arrive there with it.
    EXPECT_EQ(adviser.page(), "STMK_WLI");
    EXPECT_EQ(adviser.text("STMK_Option_txt"), "Whole Life Income – Joint Life");
}

constexpr const char* incomeGone =
    "Regular Income is for entry ages 18 to 60, so the plan option is now Endowment, the payment option "
    "Limited Pay, the premium-paying term 10 years and the policy term 15 years.";

// An age at which the regular income cannot be had takes the plan back to the endowment, and the notice says
// so until the adviser next changes something, as it does when a rider goes.
TEST(GuaranteedPages, SteadmarkSaysWhenAnAgeTakesTheRegularIncomeAway) {
    // The nearest ages outside 18 to 60, one on each side.
    for (const int age : {61, 17}) {
        SCOPED_TRACE(age);
        Adviser adviser("STMK");
        adviser.choose("Plan option", "Regular Income");
        adviser.slide("Entry age", age);
        EXPECT_EQ(adviser.text("STMK_Option_txt"), "Endowment");
        EXPECT_EQ(adviser.text("errorMsg_txt"), incomeGone);
        // Settling again without a change of input must not wipe the notice; the step of the
        // premium below is a change, and does.
        adviser.app().page().settle();
        EXPECT_EQ(adviser.text("errorMsg_txt"), incomeGone) << "a replay keeps it";
        adviser.step("Annual premium", 1);
        EXPECT_EQ(adviser.text("errorMsg_txt"), "");
    }
}

// The moves of one drag are one change, so the notice that a move left stays for the rest of the drag, and
// the next drag's first move takes it away.
TEST(GuaranteedPages, SteadmarksNoticeLastsTheDragThatLeftIt) {
    Adviser adviser("STMK");
    adviser.choose("Plan option", "Regular Income");
    // Checks the notice after each move of one drag. The two lists must be equally long, because
    // the iterator over the notices advances once per age and is not compared with its end.
    const auto dragThrough = [&](std::initializer_list<double> ages,
                                 std::initializer_list<const char*> notices) {
        auto notice = notices.begin();
        adviser.slideThrough("Entry age", ages, [&](double each) {
            EXPECT_EQ(adviser.text("errorMsg_txt"), *notice++) << "at " << each;
        });
    };
    // 58 is an age the regular income allows, yet the notice stays, since it tells what the move
    // to 61 did and the drag is not over.
    dragThrough({55, 61, 63, 58}, {"", incomeGone, incomeGone, incomeGone});
    EXPECT_EQ(adviser.text("errorMsg_txt"), incomeGone) << "after the release";
    dragThrough({57}, {""});
}

TEST(GuaranteedPages, LqmIncomeStartsFollowTheTerms) {
    Adviser adviser("LQM");
    adviser.choose("First income after", "13 years");
    adviser.slide("Premium-paying term", 7);
    // With a paying term of 7 the income may start 1 to 5 years later, in years 8 to 12. The 13
    // chosen before no longer fits, and the start becomes 10, the middle of that range.
    EXPECT_EQ(adviser.quote().figures[0].note, "for 4 years, from the end of year 10");
    adviser.choose("Plan option", "Income from maturity");
    adviser.slide("Policy term", 20);
    EXPECT_EQ(adviser.options("First income after"),
              (std::vector<std::string>{"20", "21", "22", "23", "24"}));
    // From maturity at 20 the starts run to 24, and again the middle one is taken.
    EXPECT_EQ(adviser.quote().figures[0].note, "for 15 years, from the end of year 22");
    const std::string features = keyFeaturesOf("LQM");
    // The key features have to state the same two ranges that the picker has just offered.
    EXPECT_NE(features.find("it starts 1 to 5 years after the premium-paying term"), std::string::npos);
    EXPECT_NE(features.find("or up to 4 years later"), std::string::npos);
}

TEST(GuaranteedPages, LqmEndsByAge80AndSoKeepsAReturn) {
    Adviser adviser("LQM");
    adviser.slide("Entry age", 65);
    EXPECT_EQ(MyGlobals.PPT, 9);
    adviser.slide("Premium-paying term", 5);
    adviser.slide("Policy term", 40);
    // From age 65 there are 15 years to age 80, so the slider's 40 is held to 15.
    EXPECT_EQ(MyGlobals.PT, 15);
    EXPECT_GT(yearlyReturn(adviser), 1);
    adviser.choose("Start from", "A goal");
    EXPECT_EQ(adviser.options("First income after"), std::vector<std::string>{"9 Years, PPT 7, PT 15"});
}

TEST(GuaranteedPages, AnLqmHorizonIsTheYearOfTheFirstIncome) {
    Adviser adviser("LQM_POS");
    adviser.choose("Start from", "A goal");
    // The horizon asked for need not be a start on offer: 18 leads to an income from year 14 with
    // a paying term of 12, while 19 leads to one from year 21 with a paying term of 10.
    const std::tuple<int, const char*, int> cases[] = {
        {13, "12 to 21", 10}, {18, "14 to 25", 12}, {19, "21 to 35", 10}, {40, "40 to 54", 12}};
    for (const auto& [horizon, paid, payingTerm] : cases) {
        adviser.slide("First income after", horizon);
        EXPECT_EQ(adviser.line("Paid in years"), paid);
        EXPECT_EQ(MyGlobals.PPT, payingTerm);
    }
}

TEST(GuaranteedPages, AmbKeepsItsTermsAndItsRiderWithinTheAge) {
    Adviser adviser("AMB");
    // The rider is picked before the ages move; otherwise "No Rider" at the end would show
    // nothing.
    adviser.choose("Rider", "ADDL ##");
    adviser.slide("Entry age", 54);
    EXPECT_EQ(MyGlobals.PT, 12);
    adviser.choose("Start from", "A goal");
    adviser.slide("Entry age", 4);
    EXPECT_EQ(adviser.text("HorizonDisplay_txt"), "PPT 12, PT 15 years");
    EXPECT_EQ(adviser.text("RiderWhich_txt"), "No Rider");
}

TEST(PickedRider, TheWaiverCostsMoreForAnOlderProposerAndNewTermsResetTheAge) {
    Adviser adviser("TDWL");
    adviser.choose("Rider", "WOPP **");
    const std::string cost = adviser.line("Of it, rider premium");
    adviser.slide("Entry age", 10);
    // The waiver is priced on the proposer, so the age of the life insured leaves its cost alone.
    EXPECT_EQ(adviser.line("Of it, rider premium"), cost);
    adviser.slide("Proposer's age", 99);
    EXPECT_EQ(MyGlobals.ProposerAge, 53);
    EXPECT_NE(adviser.line("Of it, rider premium"), cost);
    adviser.choose(pair, "8 years");
    EXPECT_EQ(adviser.text("ProposerAge_txt"), "18");
}

TEST(PickedRider, ASinglePremiumHasNoWaiver) {
    Adviser adviser("STMK");
    // The rider and the payment option are on different tabs, so the tab is changed before each
    // choice.
    adviser.click("TabRider_BTN");
    adviser.choose("Rider", "WOPP **");
    adviser.click("TabPlan_BTN");
    adviser.choose("Payment option", "Single Pay");
    EXPECT_EQ(MyGlobals.PPT, 1);
    EXPECT_EQ(MyGlobals.RiderWhich.text(), "No Rider");
}

TEST(PickedRider, TheTermRiderGoesWhenTheLifeCoverFallsBelowItsFloor) {
    Adviser adviser("AMB");
    adviser.choose("Rider", "Term rider, as a lump sum");
    EXPECT_EQ(MyGlobals.RiderWhich.text(), "Term Rider - Lumpsum") << "what the horizons compare with";
    // Fifty steps down bring the cover to exactly 5,00,000, which still carries the rider; the
    // fifty-first takes it below the floor.
    adviser.step("Annual premium", -50);
    EXPECT_EQ(adviser.line("Term rider cover"), "₹ 5,00,000");
    adviser.step("Annual premium", -1);
    EXPECT_EQ(adviser.text("RiderWhich_txt"), "No Rider");
    EXPECT_EQ(adviser.text("errorMsg_txt"),
              "The term rider needs a life cover of at least ₹ 5,00,000, so it has been taken off.");
}

// While one drag takes the rider off, the notice gives the age on show as the reason, and once the drag is
// back among the rider's ages, no reason that the age contradicts.
TEST(PickedRider, ADragSaysWhyTheRiderWentOnlyWhileTheAgeDoes) {
    Adviser adviser("OSK");
    adviser.choose("Rider", "ADDL ##");
    std::vector<std::string> said;
    adviser.slideThrough("Entry age", {10, 5, 41},
                         [&](double) { said.push_back(adviser.text("errorMsg_txt")); });
    // The rider goes at the first move, yet the notice is worded anew for age 5. At 41 the age is
    // no longer a reason, so the last notice gives none, and the rider stays off until it is
    // chosen again.
    EXPECT_EQ(said,
              (std::vector<std::string>{
                  "ADDL Rider is not allowed for age 10, so it has been taken off.",
                  "ADDL Rider is not allowed for age 5, so it has been taken off.",
                  "Accidental death and dismemberment has been taken off. Choose it again to keep it."}));
    EXPECT_EQ(adviser.text("RiderWhich_txt"), "No Rider");
}

TEST(PickedRider, TheTermRiderIsHeldToTheLifeCoverAndWarnsWhileItEndsEarly) {
    Adviser adviser("HT");
    adviser.choose("Rider", "Term rider, as a lump sum");
    adviser.step("Rider sum assured", 60);
    // The card names the two covers together, so the plan's own is read from the sale.
    EXPECT_EQ(adviser.line("Term rider cover"), rupees(adviser.quote().sale.lifeCover));
    // Sixty steps up are held to the plan's life cover, so the two covers together are twice that.
    EXPECT_EQ(adviser.line("Life cover with the term rider"), rupees(2 * adviser.quote().sale.lifeCover));
    adviser.choose("Start from", "A goal");
    const double withLumpSum = adviser.headline();
    adviser.choose("Rider", "Term rider, as an income");
    EXPECT_LT(adviser.headline(), withLumpSum);
    adviser.slide("Entry age", 56);
    EXPECT_EQ(adviser.text("TermRiderAgeMsg_txt"), "Term rider coverage will cease at age 75");
    // From age 56 a policy term of 15 years ends at 71, before the rider's limit of 75, so the
    // warning goes.
    adviser.choose(pair, "PPT 5, PT 15");
    EXPECT_EQ(adviser.text("TermRiderAgeMsg_txt"), "");
}

}  // namespace
}  // namespace kavozel
