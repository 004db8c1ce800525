/*
 * Works the savings plans at the edges of their ages, terms and amounts, and checks that the key
 * features state them. Helpers return settings that prepare an adviser, and the tables built from
 * them feed the shared Limits suite, either as single limits or as whole lists of choices. Rules
 * that link several inputs, such as a pair refused at some age, have plain tests that make an
 * adviser, set the inputs in order and read the message and the value kept. Helpers and constants
 * stand above the tables that use them, since the tables are built from top to bottom when the
 * program starts.
 */
#include <gtest/gtest.h>

#include "support/limits.hpp"

namespace kavozel {
namespace {

// The label of the row that joins both terms, shared by several plans. Because of this name, the
// standard type has to be written as std::pair throughout.
constexpr const char* pair = "Paying and policy term";
constexpr const char* premium = "Annual premium";

// Returns the closure itself, which turns into a Limit::Setting where a table takes it. With a
// deduced return type, the definition must come before the first use.
auto atAge(double age) {
    return [age](Adviser& adviser) { adviser.slide("Entry age", age); };
}

// A plain function and not a maker of closures: tables take it as a setting by its name, and other
// settings call it as one of their steps.
auto fromGoal(Adviser& adviser) { adviser.choose("Start from", "A goal"); }

constexpr const char* withReturn = "Deferred Income with ROP";
constexpr const char* forwardBound = "Forward Bound (Deferred Income)";

// The variant is chosen before the paying term because it decides which terms can be held: the one
// that returns the premiums takes 5, 7, 10 and 12, the forward one also takes 8.
auto htsVariant(const char* variant, double age, double payingTerm) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Plan variant", variant);
        adviser.slide("Premium-paying term", payingTerm);
    };
}

TEST(SavingsLimits, HtsReturnsThePremiumsOnFourPayingTermsOnly) {
    Adviser adviser("HTS");
    adviser.choose("Plan variant", withReturn);
    // A value between two allowed terms falls back to the lower one. 6 lies midway between 5 and 7
    // and is stored as 5, and 11 between 10 and 12 is stored as 10. The first entry names
    // std::pair because the type of the list is deduced from it.
    for (const auto& [dragged, stored] : {std::pair{6, 5}, {8, 7}, {11, 10}, {12, 12}}) {
        adviser.slide("Premium-paying term", dragged);
        EXPECT_EQ(adviser.valueShown("Premium-paying term"), plainText(stored)) << dragged;
    }
    const std::string features = keyFeaturesOf("HTS");
    EXPECT_NE(features.find("Pay for 5, 7, 10 or 12 years."), std::string::npos);
    EXPECT_NE(features.find("The income starts 1 to 6 years later"), std::string::npos);
}

TEST(SavingsLimits, AnHtsImmediateIncomeTakesItsTwoTermsWhileTheyEndBy85) {
    struct Case {
        const char* channel;
        double age;
        double payingTerm;
        // What the plan offers at this age, in the order of the screen.
        std::vector<std::string> variants;
        std::vector<std::string> terms;  // of the immediate income
    };
    const std::vector<std::string> all = {"Immediate Income", "Deferred Income with ROP",
                                          "Forward Bound (Deferred Income)"};
    // Drops the first entry, so the immediate income must stay first in the list above.
    const std::vector<std::string> deferred(all.begin() + 1, all.end());
    // Age plus policy term may reach 85. From 55 both terms fit, as 55 + 30 = 85; from 56 the
    // longer one would end at 86 and only 25 is left; from 60 the shorter one just fits; from 61
    // neither does, and the variant itself disappears. The bank channel narrows the choice in
    // another way, by the paying term: 5 years leave 25 alone, 7 years give both.
    const Case cases[] = {
        {"Agency", 30, 5, all, {"25", "30"}},    {"NRVK Bank", 30, 5, all, {"25"}},
        {"NRVK Bank", 30, 7, all, {"25", "30"}}, {"Agency", 55, 10, all, {"25", "30"}},
        {"Agency", 56, 10, all, {"25"}},         {"Agency", 60, 10, all, {"25"}},
        {"Agency", 61, 10, deferred, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << each.channel << " at " << each.age << ", paying " << each.payingTerm);
        Adviser adviser("HTS", each.channel);
        // Starts from a variant that each case still offers, so that raising the age to 61 does
        // not take away the one in use.
        adviser.choose("Plan variant", "Forward Bound (Deferred Income)");
        adviser.slide("Entry age", each.age);
        EXPECT_EQ(adviser.options("Plan variant"), each.variants);
        // Without any term the immediate income is not on offer, so there is nothing to choose and
        // no policy term to read.
        if (each.terms.empty()) continue;
        adviser.choose("Plan variant", "Immediate Income");
        adviser.slide("Premium-paying term", each.payingTerm);
        EXPECT_EQ(adviser.options("Policy term"), each.terms);
    }
    const std::string features = keyFeaturesOf("HTS");
    EXPECT_NE(features.find("For entry ages up to 60. It starts after 1 to 7 years"), std::string::npos);
    EXPECT_NE(features.find(
                  "The policy term is 25 or 30 years, but only 25 if you pay for 5 years through NRVK Bank."),
              std::string::npos);
}

TEST(SavingsLimits, OskCoversToTheChosenAgeAndPaysForTheChosenTerm) {
    Adviser adviser("OSK");
    const std::string features = keyFeaturesOf("OSK");
    EXPECT_NE(features.find("An income up to age 85 or 100"), std::string::npos);
    EXPECT_NE(features.find("Pay for 6, 8 or 15 years."), std::string::npos);
    EXPECT_EQ(adviser.options("Premium-paying term"), (std::vector<std::string>{"6 Pay", "8 Pay", "15 Pay"}));
    adviser.slide("Entry age", 30);
    // The term is the cover age less the entry age: 85 - 30 = 55 and 100 - 30 = 70.
    for (const auto& [cover, term] : {std::pair{"85 Years", "55"}, {"100 Years", "70"}}) {
        adviser.choose("Cover up to age", cover);
        EXPECT_EQ(adviser.text("OSK_PolicyTerm_txt"), term);
    }
    // Whoever pays is at most 65 when the premiums end.
    adviser.choose("Rider", "WOPP **");
    // The oldest age is 65 less the paying term: 59 for 6 years, 57 for 8 and 50 for 15.
    for (const auto& [paying, oldestProposer] : {std::pair{"6 Pay", 59}, {"8 Pay", 57}, {"15 Pay", 50}}) {
        adviser.choose("Premium-paying term", paying);
        // Slides far past the limit on purpose, so that the value left in the row is the limit
        // itself.
        adviser.slide("Proposer's age", 99);
        EXPECT_EQ(adviser.row("Proposer's age")->value(), oldestProposer) << paying;
    }
    // The cover is still the one to 100 from the last step of the loop above, which is what calls
    // for the message. Going back to 85 must clear it.
    adviser.choose("Rider", "ADDL ##");
    EXPECT_EQ(adviser.text("ADDL_70yrMax_txt"), "ADDL rider coverage is available only up to age 85");
    adviser.choose("Cover up to age", "85 Years");
    EXPECT_EQ(adviser.text("ADDL_70yrMax_txt"), "");
}

// The accidental rider on a savings plan covers up to age 85, or to the end of the policy if that is sooner:
// so a cover to 100 costs no more for it than one that ends at 85.
TEST(SavingsLimits, TheAccidentalRiderEndsAt85) {
    // Covers the lowest rider age, a middle one and the highest entry age of the plan.
    for (const double age : {18.0, 30.0, 55.0}) {
        SCOPED_TRACE(testing::Message() << "at " << age);
        // What the rider adds, and for how large a sum, with the cover to 85 and then to 100.
        std::vector<std::pair<std::string, std::string>> sides;
        for (const char* cover : {"85 Years", "100 Years"}) {
            // A new adviser for each cover, so that nothing carries over from one side of the
            // comparison to the other.
            Adviser adviser("OSK");
            adviser.slide("Entry age", age);
            adviser.choose("Cover up to age", cover);
            adviser.choose("Rider", "ADDL ##");
            sides.emplace_back(adviser.line("Of it, rider premium"), adviser.line("Accident cover"));
        }
        // Guards the comparison below: if the rider added no premium line on either side, two
        // empty texts would be equal and the test would pass without having compared anything.
        ASSERT_NE(sides[0].first, "");
        // Compares premium and covered sum together, as the two members of the pair.
        EXPECT_EQ(sides[1], sides[0]);
    }
    EXPECT_NE(keyFeaturesOf("OSK").find("accidental death or dismemberment up to age 85"), std::string::npos);
    EXPECT_NE(keyFeaturesOf("OSK").find("The accidental rider, for entry ages 18 to 65,"), std::string::npos);
}

// Fixes the age and the endowment before the payment option, so the tests that use it measure the
// endowment's terms and not those of another plan option.
auto stmkPaying(const char* option) {
    return [option](Adviser& adviser) {
        adviser.slide("Entry age", 30);
        adviser.choose("Plan option", "Endowment");
        adviser.choose("Payment option", option);
    };
}

TEST(SavingsLimits, StmkHoldsItsAgesTermsAndAmounts) {
    // The endowment lasts five years longer than its premiums.
    Adviser adviser("STMK");
    // The helper returns a closure, and the second pair of parentheses runs it at once on this
    // adviser.
    stmkPaying("Limited Pay")(adviser);
    // Expects 10, 14 and 17 for the policy term. Both ends of the paying range are among the
    // values, so a cap on the sum would show.
    for (const int paying : {5, 9, 12}) {
        adviser.slide("Premium-paying term", paying);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), plainText(paying + 5));
    }
    // Under regular pay the term is a choice of two values instead of a range.
    adviser.choose("Payment option", "Regular Pay");
    EXPECT_EQ(adviser.options("Premium-paying term"), (std::vector<std::string>{"10", "12"}));
}

// Each plan option at its ages: the regular income for adults up to 60, the whole-life income from 45.
const std::vector<Limit> stmkPlanOptions = [] {
    const std::string endowment = "Endowment", regular = "Regular Income";
    const std::string single = "Whole Life Income – Single Life", joint = "Whole Life Income – Joint Life";
    const std::string regularWording =
        "The regular income, for entry ages 18 to 60, starts a year after that and lasts 20 years.";
    const std::string wholeLifeWording = "The whole-life income, for entry ages from 45";
    return offersOf({
        {"STMK",
         "Plan option",
         {endowment, "Regular Income (not for a child)", "Whole Life Income (not for a child)"},
         "",
         atAge(17)},
        {"STMK", "Plan option", {endowment, regular}, regularWording, atAge(18)},
        {"STMK", "Plan option", {endowment, regular}, wholeLifeWording, atAge(44)},
        {"STMK", "Plan option", {endowment, regular, single, joint}, wholeLifeWording, atAge(45)},
        {"STMK", "Plan option", {endowment, regular, single, joint}, regularWording, atAge(60)},
        {"STMK", "Plan option", {endowment, single, joint}, regularWording, atAge(61)},
        {"STMK", "Plan option", {endowment, joint}, "", atAge(50), "Brenna SFB"},
    });
}();

INSTANTIATE_TEST_SUITE_P(StmkPlanOptions, Limits, testing::ValuesIn(stmkPlanOptions), named);

// The pairs of the regular income by channel, and of the point-of-sale form by age.
Limit::Setting stmkPairsAt(double age) {
    return [age](Adviser& adviser) {
        adviser.slide("Entry age", age);
        // The setting serves two plans, and the point-of-sale form may lack this row. The check
        // keeps the helper from choosing in a row that is not on the screen.
        if (adviser.row("Plan option")) adviser.choose("Plan option", "Regular Income");
    };
}

// For the regular income the policy ends one year after the last premium, and the channel decides
// which paying terms are listed: one adds 5, another keeps 10 and 12. The point-of-sale form has
// pairs of its own, which move with the age. At 17 the pair 5 and 10 is absent, at 50 it is
// offered, and at 51 both pairs with 5 premiums are gone.
const std::vector<Limit> stmkPairs = offersOf({
    {"STMK",
     pair,
     {"PPT 6, PT 7 years", "PPT 7, PT 8 years", "PPT 8, PT 9 years", "PPT 9, PT 10 years",
      "PPT 10, PT 11 years", "PPT 12, PT 13 years"},
     "",
     stmkPairsAt(30)},
    {"STMK",
     pair,
     {"PPT 5, PT 6 years", "PPT 6, PT 7 years", "PPT 7, PT 8 years", "PPT 8, PT 9 years",
      "PPT 9, PT 10 years", "PPT 10, PT 11 years", "PPT 12, PT 13 years"},
     "",
     stmkPairsAt(30),
     "Calder Bank"},
    {"STMK", pair, {"PPT 10, PT 11 years", "PPT 12, PT 13 years"}, "", stmkPairsAt(30), "Lomer Bank"},
    {"STMK_POS",
     pair,
     {"PPT 5, PT 15 years", "PPT 6, PT 12 years", "PPT 10, PT 20 years"},
     "for 5, 6 or 10 years of a term of 10 to 20",
     stmkPairsAt(17)},
    {"STMK_POS",
     pair,
     {"PPT 5, PT 10 years", "PPT 5, PT 15 years", "PPT 6, PT 12 years", "PPT 10, PT 20 years"},
     "",
     stmkPairsAt(50)},
    {"STMK_POS", pair, {"PPT 6, PT 12 years", "PPT 10, PT 20 years"}, "", stmkPairsAt(51)},
});

INSTANTIATE_TEST_SUITE_P(StmkPairs, Limits, testing::ValuesIn(stmkPairs), named);

TEST(SavingsLimits, StmkTakesItsLongestPairAtThePointOfSaleUpTo55) {
    // The texts are plain character pointers here, which the conditional below relies on when it
    // looks at the first character.
    for (const auto& [age, refusal] :
         {std::pair{55.0, ""}, {56.0, "PPT 10, PT 20 years cannot be selected for age 56 years"}}) {
        Adviser adviser("STMK_POS");
        adviser.slide("Entry age", age);
        // An allowed pair is chosen first so that a refusal has something to fall back to. At 55
        // the longer pair replaces it; at 56 the message appears and this one stays.
        adviser.choose(pair, "PPT 6, PT 12 years");
        adviser.choose(pair, "PPT 10, PT 20 years");
        EXPECT_EQ(adviser.text("ErrorMsg_Text"), refusal) << age;
        // An empty refusal has the terminating zero as its first character and so counts as false,
        // which means that the new pair was taken.
        EXPECT_EQ(adviser.text("STMK_PolicyTerm_txt"),
                  *refusal ? "PPT 6, PT 12 years" : "PPT 10, PT 20 years");
    }
}

// Writes {5, 10} as "PPT 5, PT 10", without the word "years" that the labels of other plans in
// this file end with.
std::vector<std::string> pairTexts(std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<std::string> texts;
    for (const auto& [paying, policy] : pairs)
        texts.push_back("PPT " + plainText(paying) + ", PT " + plainText(policy));
    return texts;
}

// The pairs on offer by channel, and for a goal by age too.
Limit::Setting halvaneAt(double age, bool goal) {
    return [age, goal](Adviser& adviser) {
        adviser.slide("Entry age", age);
        if (goal) fromGoal(adviser);
    };
}

// The lists must be kept complete and in the order of the screen. Without a goal the channel
// decides: one row lacks 12 with 12, another lacks the pairs with 8 and 10 premiums. With a goal
// the age matters as well. At 50 through the agency three short terms stand beside 10 with 20 and
// 21, while at 51 just 5 with 15 and 10 with 20 are left. Through broking 5 with 15 is offered at
// 60 and gone at 61.
const std::vector<Limit> halvanePairs = offersOf({
    {"HT", pair,
     pairTexts({{5, 10},
                {5, 11},
                {5, 12},
                {5, 15},
                {7, 12},
                {7, 15},
                {8, 15},
                {8, 16},
                {10, 15},
                {12, 12},
                {12, 13},
                {12, 14},
                {12, 15}}),
     "", halvaneAt(30, false), "Agency"},
    {"HT", pair,
     pairTexts({{5, 10},
                {5, 11},
                {5, 12},
                {5, 15},
                {7, 12},
                {7, 15},
                {8, 15},
                {8, 16},
                {10, 15},
                {12, 13},
                {12, 14},
                {12, 15}}),
     "", halvaneAt(30, false), "Calder Bank"},
    {"HT", pair,
     pairTexts(
         {{5, 10}, {5, 11}, {5, 12}, {5, 15}, {7, 12}, {7, 15}, {12, 12}, {12, 13}, {12, 14}, {12, 15}}),
     "", halvaneAt(30, false), "Broking"},
    {"HT", pair, pairTexts({{5, 11}, {5, 15}}), "", halvaneAt(17, true), "Agency"},
    {"HT", pair, pairTexts({{5, 10}, {5, 11}, {5, 12}, {5, 15}, {10, 20}, {10, 21}}), "", halvaneAt(40, true),
     "Calder Bank"},
    {"HT", pair, pairTexts({{5, 10}, {5, 11}, {5, 12}, {10, 20}, {10, 21}}), "", halvaneAt(50, true),
     "Agency"},
    {"HT", pair, pairTexts({{5, 15}, {10, 20}}), "", halvaneAt(51, true), "Agency"},
    {"HT", pair, pairTexts({{5, 10}, {5, 11}, {5, 12}, {5, 15}}), "", halvaneAt(60, true), "Broking"},
    {"HT", pair, pairTexts({{5, 10}, {5, 11}, {5, 12}}), "", halvaneAt(61, true), "Broking"},
});

INSTANTIATE_TEST_SUITE_P(HalvanePairs, Limits, testing::ValuesIn(halvanePairs), named);

TEST(SavingsLimits, HalvaneTakesATwentyYearTermForAGoalUpTo60) {
    // Through an agent, a 20-year term is for ages up to 60.
    for (const auto& [age, refusal] :
         {std::pair{60.0, ""}, {61.0, "Policy Term 20 cannot be selected for<br>age 61 years"}}) {
        Adviser adviser("HT", "Agency");
        adviser.slide("Entry age", age);
        fromGoal(adviser);
        // Gives a refusal a known pair to leave in place. At 60 the second choice replaces it, and
        // at 61 the message is shown and this pair remains.
        adviser.choose(pair, "PPT 5, PT 15");
        adviser.choose(pair, "PPT 10, PT 20");
        EXPECT_EQ(adviser.text("ErrorMsg_Text"), refusal) << age;
        EXPECT_EQ(adviser.text("HalcyonPolicyTerm_txt"), *refusal ? "PPT 5, PT 15" : "PPT 10, PT 20");
    }
}

TEST(SavingsLimits, HtpCoversIllnessForAdultsOnTwoFixedTerms) {
    // One year on either side of adulthood: the plan with illness cover is missing at 17 and
    // offered at 18.
    for (const auto& [age, plans] :
         {std::pair{17.0, std::vector<std::string>{"Regular Income"}},
          {18.0, std::vector<std::string>{"Regular Income", "Regular Income + Critical Illness"}}}) {
        Adviser adviser("HTP");
        adviser.slide("Entry age", age);
        EXPECT_EQ(adviser.options("Plan option"), plans) << age;
    }
    Adviser adviser("HTP");
    adviser.slide("Entry age", 30);
    adviser.choose("Plan option", "Regular Income + Critical Illness");
    EXPECT_EQ(adviser.options("Payment option"), (std::vector<std::string>{"Limited Pay", "Regular Pay"}));
    adviser.choose("Payment option", "Regular Pay");
    // The paying term and the two texts read in the loop are worked after this tab has been
    // opened, as in htpTerms.
    adviser.click("TabTermsAndIncome_BTN");
    // Whatever is dragged ends on 5 or 10: 4 comes up to 5, and 12 comes down to 10. The policy
    // term equals the paying term, and the income lasts 30 years after the shorter one and 25
    // after the longer one.
    for (const auto& [dragged, paying, income] :
         {std::tuple{4, "5", "30"}, {5, "5", "30"}, {10, "10", "25"}, {12, "10", "25"}}) {
        adviser.slide("Premium-paying term", dragged);
        EXPECT_EQ(adviser.valueShown("Premium-paying term"), paying) << dragged;
        EXPECT_EQ(adviser.text("PT_txt"), paying) << dragged;
        EXPECT_EQ(adviser.text("IncomeTerm_txt"), income) << dragged;
    }
}

TEST(SavingsLimits, OrsOffersItsPairsByAge) {
    const std::vector<std::string> every = {"PPT 5, PT 15 years", "PPT 5, PT 20 years", "PPT 6, PT 15 years",
                                            "PPT 8, PT 18 years", "PPT 12, PT 25 years"};
    // Holds the same five pairs as the list above, in the same order, so that one list of indexes
    // picks from both. The horizon is one year more than the paying term, for instance 6 years for
    // 5 premiums. A new pair has to go into both lists at the same place.
    const std::vector<std::string> horizons = {"6 Years, PPT 5, PT 15", "6 Years, PPT 5, PT 20",
                                               "7 Years, PPT 6, PT 15", "9 Years, PPT 8, PT 18",
                                               "13 Years, PPT 12, PT 25"};
    // The 15-year terms start at age 3, and after 55 only the longer paying terms are left.
    const auto pick = [](const std::vector<std::string>& all, const std::vector<int>& which) {
        std::vector<std::string> picked;
        for (const int each : which) picked.push_back(all[each]);
        return picked;
    };
    // Indexes into the two lists. At 2 the entries 0 and 2 are missing, which are the two terms of
    // 15 years; at 3 all are there. At 55 all are still there, and at 56 entries 3 and 4 remain,
    // with 8 and 12 premiums.
    const std::tuple<double, std::vector<int>> cases[] = {
        {2, {1, 3, 4}}, {3, {0, 1, 2, 3, 4}}, {55, {0, 1, 2, 3, 4}}, {56, {3, 4}}};
    for (const auto& [age, which] : cases) {
        Adviser adviser("ORS");
        adviser.slide("Entry age", age);
        EXPECT_EQ(adviser.options(pair), pick(every, which)) << age;
        // Follows the check of the pairs, since from here on the choice is read from the Horizon
        // row.
        fromGoal(adviser);
        EXPECT_EQ(adviser.options("Horizon"), pick(horizons, which)) << age;
    }
    EXPECT_NE(keyFeaturesOf("ORS").find(
                  "Premiums are paid (PPT) for 5 years of a policy term (PT) of 15 or 20, for "
                  "6 of 15, 8 of 18 or 12 of 25. The 15-year terms start at age 3. After age "
                  "55, premiums are paid for 8 or 12 years."),
              std::string::npos);
}

// A term pair that the age or the rider does not allow is refused with a message, and one next to it is
// taken.
TEST(SavingsLimits, AmbRefusesThePairsThatTheAgeOrTheRiderRules) {
    struct Case {
        double age;
        bool goal;
        const char* rider;
        const char* option;
        std::string refusal;  // empty where the choice is taken
    };
    // Each rule has a case on both sides of its edge. The short pair is refused at 5 and taken at
    // 6, the long one is taken at 55 and refused at 56. With the accidental rider the long pair
    // ends sooner: 53 takes it and 54 does not, while the other rider still allows it at 54. The
    // wording of a refusal can change when the plan starts from a goal, as the two cases at age 5
    // show.
    const Case cases[] = {
        {5, false, "No Rider", "PPT 5, PT 12 years",
         "For Age 5 years, you can select only<br>PPT 12, PT 15 years"},
        {6, false, "No Rider", "PPT 5, PT 12 years", ""},
        {56, false, "No Rider", "PPT 12, PT 15 years",
         "For Age 56 you can select only<br>PPT 5, PT 12 years"},
        {65, true, "No Rider", "PPT 12, PT 15 years", "For Age 65 you can select only<br>PPT 5, PT 12 years"},
        {55, false, "No Rider", "PPT 12, PT 15 years", ""},
        {5, true, "No Rider", "PPT 5, PT 12 years",
         "PPT 5, PT 12 years, Term option not allowed for Age 5 years"},
        {54, true, "ADDL ##", "PPT 12, PT 15 years",
         "ADDL Rider is not allowed for Age 54 and<br>PPT 12, PT 15 years"},
        {53, true, "ADDL ##", "PPT 12, PT 15 years", ""},
        {54, true, "WOPP **", "PPT 12, PT 15 years", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.option << " at " << each.age << " with " << each.rider);
        Adviser adviser("AMB");
        if (each.goal) fromGoal(adviser);
        // Starts from the other pair, so that the tested choice is a real change and a refusal can
        // be seen by the old pair staying. One side is made a std::string because two character
        // pointers would be compared by address.
        adviser.choose(pair, each.option == std::string("PPT 5, PT 12 years") ? "PPT 12, PT 15 years"
                                                                              : "PPT 5, PT 12 years");
        adviser.choose("Rider", each.rider);
        // Rider and age are both in place before the tested choice, so the message read below
        // answers that choice.
        adviser.slide("Entry age", each.age);
        adviser.choose(pair, each.option);
        EXPECT_EQ(adviser.text("AgeRange_Text"), each.refusal);
        // Both sides are truth values: the display shows the tested pair exactly when no refusal
        // is expected. Starting from a goal moves the pair to another text field.
        EXPECT_EQ(adviser.text(each.goal ? "HorizonDisplay_txt" : "PPTDisplay_txt") == each.option,
                  each.refusal.empty());
    }
    const std::string features = keyFeaturesOf("AMB");
    EXPECT_NE(features.find("with the accidental rider 18 to 53"), std::string::npos);
    EXPECT_NE(features.find("for 5 years of a 12-year term (entry ages 6 to 65)"), std::string::npos);
    EXPECT_NE(features.find("or for 12 years of a 15-year term (entry ages 3 to 55"), std::string::npos);
}

// The choice is given as a whole list here too. The shortest term is offered at 50 and gone at 51,
// while the other two remain.
const std::vector<Limit> termChoices = offersOf({
    {"TDWL", pair, {"5 years", "8 years", "12 years"}, "up to 50 for the 5-year term", atAge(50)},
    {"TDWL", pair, {"8 years", "12 years"}, "a policy term of 5, 8 or 12 years", atAge(51)},
    {"AMB", "Income period", {"10", "15"}, "For 10 or 15 years", atAge(30)},
});

INSTANTIATE_TEST_SUITE_P(TermChoices, Limits, testing::ValuesIn(termChoices), named);

TEST(SavingsLimits, TdwlPaysItsIncomeForTwiceTheTerm) {
    Adviser adviser("TDWL");
    EXPECT_NE(keyFeaturesOf("TDWL").find("lasts 10, 16 or 24 years"), std::string::npos);
    // Twice 5, 8 and 12 years make 10, 16 and 24, which are also the numbers that the key features
    // must give.
    for (const auto& [term, income] : {std::pair{"5 years", "10"}, {"8 years", "16"}, {"12 years", "24"}}) {
        adviser.choose(pair, term);
        EXPECT_EQ(adviser.text("IncomeTerm_txt"), income);
        // A position of 0 means that the note begins with these words; finding them further on
        // would fail.
        EXPECT_EQ(adviser.quote().figures[0].note.find("for " + std::string(income) + " years"), 0u)
            << adviser.quote().figures[0].note;
    }
}

// The value beyond a limit need not be one less: the premium is tried at 49900 and the wanted
// income at 299000. The income row takes a goal as its setting.
const std::vector<Limit> halvane = limitsOf({
    {"HT", "Entry age", 65, 66, "Entry ages are 8 to 65"},
    {"HT", "Entry age", 8, 7},
    {"HT", premium, 50000, 49900, "Pay ₹ 50,000 a year or more, for 5 to 12 years of a term of 10 to 21"},
    {"HT", "Yearly income wanted", 300000, 299000, "", fromGoal},
});

// On the plan's first tab, then on its terms.
auto htpTerms(double age, const char* plan, const char* payment, std::function<void(Adviser&)> then = {}) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Plan option", plan);
        adviser.choose("Payment option", payment);
        adviser.click("TabTermsAndIncome_BTN");
        // A row may leave the last step out, and calling an empty std::function would throw.
        if (then) then(adviser);
    };
}

// Wraps a single slide as a closure, to be passed as the last step of htpTerms.
auto slid(const char* row, double value) {
    return [=](Adviser& adviser) { adviser.slide(row, value); };
}

// With 7 premiums the policy term runs from 7 + 1 = 8 to 7 + 5 = 12, so both ends are worked from
// the same setting. An income of 40 years is the longest at age 30. At 55, with a policy of 10
// years, it stops at 35, since 55 + 10 + 35 = 100.
const std::vector<Limit> htp = limitsOf({
    {"HTP", "Entry age", 60, 61, "Entry ages are 1 to 60"},
    {"HTP", "Entry age", 1, 0},
    {"HTP", "Second insured's age", 60, 61, "",
     [](Adviser& adviser) { adviser.choose("Cover for", "Joint Life"); }},
    {"HTP", "Second insured's age", 13, 12, "",
     [](Adviser& adviser) { adviser.choose("Cover for", "Joint Life"); }},
    {"HTP", premium, 5000, 4000},
    {"HTP", "Premium-paying term", 12, 13, "Pay once, or for 5 to 12 years",
     htpTerms(30, "Regular Income", "Limited Pay")},
    {"HTP", "Premium-paying term", 5, 4, "", htpTerms(30, "Regular Income", "Limited Pay")},
    // With limited pay the policy ends one to five years after the premiums.
    {"HTP", "Policy term", 12, 13, "",
     htpTerms(30, "Regular Income", "Limited Pay", slid("Premium-paying term", 7))},
    {"HTP", "Policy term", 8, 7, "",
     htpTerms(30, "Regular Income", "Limited Pay", slid("Premium-paying term", 7))},
    {"HTP", "Income term", 40, 45, "for 20 to 40 years", htpTerms(30, "Regular Income", "Limited Pay")},
    {"HTP", "Income term", 20, 15, "", htpTerms(30, "Regular Income", "Limited Pay")},
    // The income ends by age 100.
    {"HTP", "Income term", 35, 40, "",
     htpTerms(55, "Regular Income", "Limited Pay",
              [](Adviser& adviser) {
                  adviser.slide("Premium-paying term", 5);
                  adviser.slide("Policy term", 10);
              })},
});

const std::vector<Limit> ors = limitsOf({
    {"ORS", "Entry age", 60, 61, "Entry ages are 0 to 60"},
    {"ORS", "Entry age", 0, -1},
    {"ORS", premium, 50000, 49000, "the premium is at least ₹ 50,000 a year"},
});

// The paying term is set here because the shortest policy term is measured from it.
auto plmTerms(double age, double payingTerm) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.slide("Premium-paying term", payingTerm);
    };
}

// The longest policy term is 40 years at age 30, but 30 at age 55, where 55 + 30 = 85. The
// shortest depends on channel and paying term. For 7 premiums the bank allows 7 + 5 = 12, while
// the row without a channel needs 20; with 8 premiums that floor is gone and 8 + 5 = 13 is enough.
// The bank's row spells out "Key features" because the channel comes after it. The proposer's age
// is worked with the waiver rider chosen.
const std::vector<Limit> plm = limitsOf({
    {"PLM", "Entry age", 60, 61, "Entry ages are 0 to 60"},
    {"PLM", "Entry age", 0, -1},
    {"PLM", "Premium-paying term", 15, 16, "Pay for 5 to 15 years"},
    {"PLM", "Premium-paying term", 5, 4},
    {"PLM", "Policy term", 40, 41, "Paid after up to 40 years", plmTerms(30, 10)},
    {"PLM", "Policy term", 30, 31, "and by age 85", plmTerms(55, 10)},
    {"PLM", "Policy term", 12, 11, "the policy lasts at least 5 years longer", plmTerms(30, 7),
     "Key features", "Calder Bank"},
    {"PLM", "Policy term", 20, 19, "through the agency at least 20 years if you pay for 7 or fewer",
     plmTerms(30, 7)},
    {"PLM", "Policy term", 13, 12, "", plmTerms(30, 8)},
    {"PLM", premium, 24000, 14000},
    {"PLM", "Proposer's age", 65, 66, "", [](Adviser& adviser) { adviser.choose("Rider", "WOPP **"); }},
    {"PLM", "Proposer's age", 18, 17, "", [](Adviser& adviser) { adviser.choose("Rider", "WOPP **"); }},
});

// Leaves the term alone when payingTerm is 0, for rows that work the paying term itself and for
// regular pay, where one row holds both terms.
auto qlnPaying(double age, const char* option, double payingTerm = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", option);
        if (payingTerm > 0) adviser.slide("Premium-paying term", payingTerm);
    };
}

// Two rules set the shortest policy term. With 5 premiums the floor of 10 years holds, and with 12
// the policy has to outlast them, which makes 13. The upper end is 40 years at age 20, and 30 at
// age 55, because 55 + 30 = 85.
const std::vector<Limit> qln = limitsOf({
    {"QLN", "Entry age", 60, 61, "Entry ages are 0 to 60"},
    {"QLN", "Entry age", 0, -1},
    {"QLN", "Premium-paying term", 12, 13, "Pay once, for 5 to 12 years", qlnPaying(30, "Limited Pay")},
    {"QLN", "Premium-paying term", 5, 4, "", qlnPaying(30, "Limited Pay")},
    {"QLN", "Policy term", 10, 9, "Paid after 10 to 40 years", qlnPaying(30, "Limited Pay", 5)},
    {"QLN", "Policy term", 13, 12, "", qlnPaying(30, "Limited Pay", 12)},
    {"QLN", "Policy term", 40, 41, "", qlnPaying(20, "Limited Pay", 10)},
    {"QLN", "Policy term", 30, 31, "and by age 85", qlnPaying(55, "Limited Pay", 10)},
    {"QLN", "Paying and policy term", 10, 9, "or throughout the term", qlnPaying(30, "Regular Pay")},
    {"QLN", "Paying and policy term", 40, 41, "", qlnPaying(30, "Regular Pay")},
    {"QLN", premium, 24000, 14000},
});

// From 55 the policy ends at 80, after 25 years, before the cap of 40 is reached. The plan option
// moves the lower end: an income from maturity allows 10 years with 5 premiums, an income during
// the term needs 7 + 6 = 13 with 7. Rows of the point-of-sale form that state a limit name "Before
// you begin" as their last entry.
const std::vector<Limit> lqm = limitsOf({
    {"LQM", "Entry age", 65, 66, "Entry ages are 0 to 65"},
    {"LQM", "Entry age", 0, -1},
    {"LQM", "Premium-paying term", 12, 13, "for 5 to 12 years", atAge(30)},
    {"LQM", "Premium-paying term", 5, 4, "", atAge(30)},
    {"LQM", "Policy term", 40, 41, "runs for 10 to 40 years", atAge(30)},
    {"LQM", "Policy term", 25, 26, "ends by age 80", atAge(55)},
    {"LQM", "Policy term", 10, 9, "",
     [](Adviser& adviser) {
         adviser.choose("Plan option", "Income from maturity");
         adviser.slide("Premium-paying term", 5);
     }},
    // An income during the term leaves six years after the premiums.
    {"LQM", "Policy term", 13, 12, "",
     [](Adviser& adviser) {
         adviser.choose("Plan option", "Income during the term");
         adviser.slide("Premium-paying term", 7);
     }},
    {"LQM", premium, 18000, 17000, "Pay ₹ 18,000 a year or more"},
    {"LQM_POS", "Entry age", 50, 51, "For entry ages 3 to 50", {}, "Before you begin"},
    {"LQM_POS", "Entry age", 3, 2},
    {"LQM_POS", "First income after", 40, 41,
     "One that starts after 21 years, or after 25 to 40, lasts 15 years", fromGoal, "Before you begin"},
    {"LQM_POS", "First income after", 12, 11, "", fromGoal},
    {"LQM_POS", premium, 50000, 49000, "A budget of ₹ 50,000 a year or more", {}, "Before you begin"},
});

// The two ends of the age range belong to different pairs, so their wordings differ: 65 is the end
// of the short pair and 3 the start of the long one. The ages between are covered by the test of
// the refused pairs.
const std::vector<Limit> amb = limitsOf({
    {"AMB", "Entry age", 65, 66, "entry ages 6 to 65"},
    {"AMB", "Entry age", 3, 2, "entry ages 3 to 55"},
    {"AMB", premium, 36000, 35000, "Pay ₹ 36,000 a year or more"},
});

const std::vector<Limit> tdwl = limitsOf({
    {"TDWL", "Entry age", 60, 61, "Entry ages are 6 to 60"},
    {"TDWL", "Entry age", 6, 5},
    {"TDWL", premium, 36000, 35000, "The premium is ₹ 36,000 a year or more"},
});

const std::vector<Limit> tessel = limitsOf({
    {"Tessel", "Entry age", 55, 56, "Entry ages are 18 to 55"},
    {"Tessel", "Entry age", 18, 17},
    {"Tessel", "Policy term", 20, 21, "runs for 10 to 20 years"},
    {"Tessel", "Policy term", 10, 9},
    {"Tessel", "Sum assured at maturity", 10000, 9000, "A sum assured of ₹ 10,000 or more"},
});

// The paying term is worked on the forward variant, which holds any term in the range, and starts
// from 8, inside it. The policy may last 40 years with the premiums returned and 30 on the forward
// variant, but from age 60 it stops at 25, since 60 + 25 = 85. The shortest terms are 10 + 8 = 18
// and 7 + 8 = 15.
const std::vector<Limit> hts = limitsOf({
    {"HTS", "Entry age", 65, 66, "Entry ages are 0 to 65"},
    {"HTS", "Entry age", 0, -1},
    {"HTS", "Premium-paying term", 12, 13, "premiums are paid for 5 to 12 years",
     htsVariant(forwardBound, 30, 8)},
    {"HTS", "Premium-paying term", 5, 4, "", htsVariant(forwardBound, 30, 8)},
    {"HTS", "Policy term", 40, 41, "returned at the end of a term of up to 40 years",
     htsVariant(withReturn, 30, 5)},
    {"HTS", "Policy term", 30, 31, "runs to the end of a term of up to 30 years",
     htsVariant(forwardBound, 30, 5)},
    {"HTS", "Policy term", 25, 26, "the policy ends by age 85", htsVariant(withReturn, 60, 5)},
    // A deferred income lasts at least eight years longer than its premiums.
    {"HTS", "Policy term", 18, 17, "", htsVariant(withReturn, 30, 10)},
    {"HTS", "Policy term", 15, 14, "", htsVariant(forwardBound, 30, 7)},
});

// Whoever pays is at most 65 when the premiums end.
auto oskWaiver(const char* payingTerm) {
    return [payingTerm](Adviser& adviser) {
        adviser.choose("Premium-paying term", payingTerm);
        adviser.choose("Rider", "WOPP **");
    };
}

const std::vector<Limit> osk = limitsOf({
    {"OSK", "Entry age", 55, 56, "Entry ages are 0 to 55"},
    {"OSK", "Proposer's age", 57, 58, "", oskWaiver("8 Pay")},
    {"OSK", "Proposer's age", 50, 51, "", oskWaiver("15 Pay")},
    {"OSK", "Proposer's age", 18, 17, "", oskWaiver("15 Pay")},
    {"OSK", "Entry age", 0, -1},
    {"OSK", "Annual premium", 16000, 6000},
    {"OSK", "Sum assured", 100000, 0, "", fromGoal},
});

// The wanted income needs the regular-income option before the switch to a goal, whereas the
// point-of-sale form goes straight to its goal and asks for a maturity sum.
const std::vector<Limit> stmk = limitsOf({
    {"STMK", "Entry age", 65, 66},
    {"STMK", "Entry age", 0, -1},
    {"STMK", "Premium-paying term", 12, 13, "", stmkPaying("Limited Pay")},
    {"STMK", "Premium-paying term", 5, 4, "", stmkPaying("Limited Pay")},
    {"STMK", "Yearly income wanted", 30000, 29000, "",
     [](Adviser& adviser) {
         adviser.choose("Plan option", "Regular Income");
         fromGoal(adviser);
     }},
    {"STMK_POS", "Entry age", 60, 61, "Entry ages are 0 to 60"},
    {"STMK_POS", premium, 50000, 49000, "Pay ₹ 50,000 a year or more"},
    {"STMK_POS", "Maturity sum wanted", 500000, 450000, "", fromGoal},
});

// One instantiation for each plan, so that a failing row can be told by its plan and a single plan
// can be run with a filter. A new table is not tested until it has a line here with a name not yet
// used for this suite.
INSTANTIATE_TEST_SUITE_P(Halvane, Limits, testing::ValuesIn(halvane), named);
INSTANTIATE_TEST_SUITE_P(Htp, Limits, testing::ValuesIn(htp), named);
INSTANTIATE_TEST_SUITE_P(Ors, Limits, testing::ValuesIn(ors), named);
INSTANTIATE_TEST_SUITE_P(Plm, Limits, testing::ValuesIn(plm), named);
INSTANTIATE_TEST_SUITE_P(Qln, Limits, testing::ValuesIn(qln), named);
INSTANTIATE_TEST_SUITE_P(Lqm, Limits, testing::ValuesIn(lqm), named);
INSTANTIATE_TEST_SUITE_P(Amb, Limits, testing::ValuesIn(amb), named);
INSTANTIATE_TEST_SUITE_P(Tdwl, Limits, testing::ValuesIn(tdwl), named);
INSTANTIATE_TEST_SUITE_P(Tessel, Limits, testing::ValuesIn(tessel), named);
INSTANTIATE_TEST_SUITE_P(Hts, Limits, testing::ValuesIn(hts), named);
INSTANTIATE_TEST_SUITE_P(Osk, Limits, testing::ValuesIn(osk), named);
INSTANTIATE_TEST_SUITE_P(Stmk, Limits, testing::ValuesIn(stmk), named);

}  // namespace
}  // namespace kavozel
