/*
 * Drives an Adviser through the retirement plans and reads back what it accepts, offers and shows.
 * Small helpers return settings, closures that bring an adviser to the state in which a row can be
 * worked, and the tables ages, terms and options join a plan, a row and the expected values with
 * such a setting. The tables are built while the program starts and are handed to the shared
 * Limits suite. The plain tests after them make their own advisers and check how one choice alters
 * other fields, so the order of calls within them matters.
 */
#include <gtest/gtest.h>

#include "support/limits.hpp"

// The limits of the retirement plans as the adviser meets them: each input is worked at and beyond each
// of its limits, and what the screen then shows is read back. The key features must state each limit.
namespace kavozel {
namespace {

// The closure keeps the pointer and not a copy of the text, and it runs long after this call has
// returned. The argument must therefore live as long as the tables do, as a string literal does.
Limit::Setting joint(const char* coverage = "Joint Life") {
    return [coverage](Adviser& adviser) { adviser.choose("Coverage", coverage); };
}
// Deferment rows need this annuity type: under the two immediate types GlmAnnuityTypes finds
// Deferment_Dummy_MC shown, and under this one hidden.
Limit::Setting deferredGlm(int age) {
    return [age](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Annuity type", "Deferred Life Annuity with ROP");
    };
}
// A payingTerm of 0 leaves the term where the screen has it. Rows that work the paying term itself
// rely on that, while rows that work the deferment pass a term to measure from.
Limit::Setting htPen(int age, const char* payOption, int payingTerm = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", payOption);
        // Set after the payment option, because the terms table expects the paying term and what
        // follows from it to differ by payment option.
        if (payingTerm) adviser.slide("Premium-paying term", payingTerm);
    };
}
// Both numbers may be left at 0, which means "do not touch this row". The steps follow the screen:
// age and plan option first, then the terms tab, then the payment option and the terms that depend
// on it.
Limit::Setting htrr(int age, const char* payOption, int payingTerm = 0, int incomeStart = 0) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Plan option", "Stepped Pension Scheme");
        adviser.click("TabTermsAndPremium_BTN");
        adviser.choose("Payment option", payOption);
        if (payingTerm) adviser.slide("Premium-paying term", payingTerm);
        // Comes after the paying term, which bounds it: under limited pay with 10 premiums the
        // income starts after 11 years at the earliest.
        if (incomeStart) adviser.slide("Income starts after", incomeStart);
    };
}
Limit::Setting jointHtrr() {
    return [](Adviser& adviser) { adviser.choose("Coverage", "Joint Life"); };
}
// The paying term is a text such as "10 Pay", since this plan offers its terms as choices and not
// on a slider.
Limit::Setting wli(int age, const char* payingTerm) {
    return [=](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Premium-paying term", payingTerm);
    };
}
// The second life comes with a plan option here, where the other plans use the Coverage row. The
// dash in the text is an en dash, and must match the option's label.
Limit::Setting jointWli() {
    return [](Adviser& adviser) { adviser.choose("Plan option", "Whole Life Income – Joint Life"); };
}

// Each row holds the last value allowed, the first one beyond it, and the words that state the
// limit. Lower and upper ends are separate rows, so 45 to 85 is worked as 45 against 44 and as 85
// against 86. A second life can have its own range: in one plan it is 45 to 85 beside 40 to 80 for
// the first, which is why that wording names the second life.
const std::vector<Limit> ages =
    limitsOf({{"GLM01", "Entry age", 45, 44, "45 to 85"},
              {"GLM01", "Entry age", 85, 86, "45 to 85"},
              {"GLM01", "Second life's age", 45, 44, "45 to 85", joint()},
              {"GLM01", "Second life's age", 85, 86, "45 to 85", joint()},
              {"NimPen", "Entry age", 40, 39, "40 to 80"},
              {"NimPen", "Entry age", 80, 81, "40 to 80"},
              {"NimPen", "Second life's age", 40, 39, "40 to 80", joint()},
              {"NimPen", "Second life's age", 80, 81, "40 to 80", joint()},
              {"HTPen", "Entry age", 40, 39, "40 to 80"},
              {"HTPen", "Entry age", 80, 81, "40 to 80"},
              {"HTPen", "Second life's age", 45, 44, "45 to 85 for a second life", joint()},
              {"HTPen", "Second life's age", 85, 86, "45 to 85 for a second life", joint()},
              {"HTRR", "Entry age", 30, 29, "30 to 65"},
              {"HTRR", "Entry age", 65, 66, "30 to 65"},
              {"HTRR", "Second life's age", 30, 29, "30 to 65", jointHtrr()},
              {"HTRR", "Second life's age", 65, 66, "30 to 65", jointHtrr()},
              {"STMK_WLI", "Entry age", 45, 44, "45 to 65"},
              {"STMK_WLI", "Entry age", 65, 66, "45 to 65"},
              {"STMK_WLI", "Second life's age", 45, 44, "45 to 65", jointWli()},
              {"STMK_WLI", "Second life's age", 65, 66, "45 to 65", jointWli()}});

// The entry age in the setting decides which limit is met first. From age 60 ten years of
// deferment end at 70, so the ten-year cap holds; from 85 the age holds, as 85 + 5 = 90. With the
// income due by 75, age 65 leaves 10 years under regular pay but 9 under limited pay, whose income
// starts a year after the last premium. Paying 9 years from 65, the income starts at 75, and 20
// years of it reach 95. Commutation opens at 50 + 5 = 55 or 50 + 10 = 60.
const std::vector<Limit> terms = limitsOf(
    {// A single price defers the annuity 1 to 10 years, and never beyond the first life's age 90.
     {"GLM01", "Deferment", 1, 0, "1 to 10 years", deferredGlm(60)},
     {"GLM01", "Deferment", 10, 11, "1 to 10 years", deferredGlm(60)},
     {"GLM01", "Deferment", 5, 6, "at most 90", deferredGlm(85)},
     {"HTPen", "Deferment", 1, 0, "up to 10 years", htPen(60, "Single Pay")},
     {"HTPen", "Deferment", 10, 11, "up to 10 years", htPen(60, "Single Pay")},
     {"HTPen", "Deferment", 10, 11, "is 90", htPen(80, "Single Pay")},
     // Annual premiums for 5 to 15 years, the deferment 1 to 5 years longer under limited pay and
     // as long under regular pay.
     {"HTPen", "Premium-paying term", 5, 4, "5 to 15 years", htPen(40, "Limited Pay")},
     {"HTPen", "Premium-paying term", 15, 16, "5 to 15 years", htPen(40, "Limited Pay")},
     {"HTPen", "Premium-paying term", 15, 16, "5 to 15 years", htPen(40, "Regular Pay")},
     fixed({"HTPen", "Premium-paying term", 5, 6, "is 90", htPen(80, "Limited Pay")}),
     {"HTPen", "Premium-paying term", 10, 11, "is 90", htPen(80, "Regular Pay")},
     {"HTPen", "Deferment", 11, 10, "1 to 5 years later", htPen(60, "Limited Pay", 10)},
     {"HTPen", "Deferment", 15, 16, "1 to 5 years later", htPen(60, "Limited Pay", 10)},
     fixed({"HTPen", "Deferment", 12, 13, "ends with the premium-paying term", htPen(60, "Regular Pay", 12)}),
     // Limited pay for 5 to 15 years; regular pay and the cover end when the income starts, by age 75.
     {"HTRR", "Premium-paying term", 5, 4, "5 to 15 years", htrr(45, "Limited Pay")},
     {"HTRR", "Premium-paying term", 15, 16, "5 to 15 years", htrr(45, "Limited Pay")},
     {"HTRR", "Premium-paying term", 9, 10, "age 75", htrr(65, "Limited Pay")},
     {"HTRR", "Premium-paying term", 10, 11, "age 75", htrr(65, "Regular Pay")},
     {"HTRR", "Income starts after", 11, 10, "", htrr(45, "Limited Pay", 10)},
     {"HTRR", "Income starts after", 30, 31, "age 75", htrr(45, "Limited Pay", 10)},
     fixed({"HTRR", "Income starts after", 10, 11, "", htrr(45, "Regular Pay", 10)}),
     // Paid once, the policy runs at least 5 years, and to age 75 at the latest.
     {"HTRR", "Income starts after", 5, 4, "A single premium is paid at least 5 years before",
      htrr(45, "Single Pay")},
     {"HTRR", "Income starts after", 30, 31, "age 75", htrr(45, "Single Pay")},
     {"HTRR", "Income starts after", 10, 11, "age 75", htrr(65, "Single Pay")},
     // A stepped pension is paid for 10 to 30 years, and ends by age 95.
     {"HTRR", "Income term", 10, 9, "10 to 30 years", htrr(45, "Limited Pay", 10, 11)},
     {"HTRR", "Income term", 30, 31, "10 to 30 years", htrr(45, "Limited Pay", 10, 11)},
     {"HTRR", "Income term", 20, 21, "age 95", htrr(65, "Limited Pay", 9)},
     // The income can be commuted once the policy term has ended, and until age 116.
     {"STMK_WLI", "Commutation age", 55, 54, "5 years", wli(50, "Single Pay")},
     {"STMK_WLI", "Commutation age", 60, 59, "", wli(50, "10 Pay")},
     {"STMK_WLI", "Commutation age", 116, 117, "", wli(50, "10 Pay")}});

// Sets the age and leaves the payment option as it starts, unlike htPen, so that the offered
// annuity types depend on the age alone.
Limit::Setting htPenAt(int age) {
    return [age](Adviser& adviser) { adviser.slide("Entry age", age); };
}
// The policy option is chosen before the terms tab is opened, and the payment options are read
// after that. The closure keeps the pointer, so pass a literal.
Limit::Setting htrrPolicy(const char* option) {
    return [option](Adviser& adviser) {
        adviser.choose("Policy option", option);
        adviser.click("TabTermsAndPremium_BTN");
    };
}

// Must stay above htPenAllTypes, which copies both elements. Objects at namespace scope in one
// source file are initialised from top to bottom, so the other order would index a vector that is
// not yet built.
const std::vector<std::string> htPenDeferredTypes{"Deferred Life Annuity (GA-I) with ROP",
                                                  "Deferred Life Annuity (GA-II) with ROP"};
const std::vector<std::string> htPenAllTypes{"Immediate Life Annuity", "Immediate Life Annuity with ROP",
                                             htPenDeferredTypes[0], htPenDeferredTypes[1]};

// These rows list the whole choice expected. At 44 the two deferred types are left, at 45 all four
// are there. Where a row needs no setting but names a channel, {} holds the setting's place. The
// labels must be spelled as the channel spells them, "5 Pay" or "Five Pay", and under the two
// named channels Single Pay comes with the joint-life option alone.
const std::vector<Limit> options =
    offersOf({// An annuity can start at once from age 45 only.
              {"HTPen", "Annuity type", htPenDeferredTypes, "From age 45", htPenAt(44)},
              {"HTPen", "Annuity type", htPenAllTypes, "From age 45", htPenAt(45)},
              {"HTRR",
               "Payment option",
               {"Limited Pay", "Regular Pay"},
               "It has no single pay",
               htrrPolicy("Duo Pension Plus")},
              {"HTRR",
               "Payment option",
               {"Single Pay", "Limited Pay", "Regular Pay"},
               "Duo Pension",
               htrrPolicy("Duo Pension")},
              {"STMK_WLI",
               "Premium-paying term",
               {"Single Pay", "5 Pay", "6 Pay", "7 Pay", "8 Pay", "9 Pay", "10 Pay", "11 Pay", "12 Pay"},
               "single premium"},
              {"STMK_WLI", "Premium-paying term", {"Five Pay", "Six Pay", "Ten Pay"}, "", {}, "Calder Bank"},
              {"STMK_WLI",
               "Premium-paying term",
               {"Single Pay", "Five Pay", "Six Pay", "Ten Pay"},
               "",
               jointWli(),
               "Calder Bank"},
              {"STMK_WLI", "Premium-paying term", {"5 Pay", "6 Pay", "10 Pay"}, "", {}, "Lomer Bank"},
              {"STMK_WLI",
               "Premium-paying term",
               {"Single Pay", "5 Pay", "6 Pay", "10 Pay"},
               "",
               jointWli(),
               "Lomer Bank"}});

// The first argument must differ between instantiations of the same suite, because GoogleTest
// builds the test names from it.
INSTANTIATE_TEST_SUITE_P(RetirementAges, Limits, testing::ValuesIn(ages), named);
INSTANTIATE_TEST_SUITE_P(RetirementTerms, Limits, testing::ValuesIn(terms), named);
INSTANTIATE_TEST_SUITE_P(RetirementOptions, Limits, testing::ValuesIn(options), named);

// What each annuity type means, as the screen shows it.
TEST(GlmAnnuityTypes, CoverTheDefermentAndReturnThePriceAsTheyShould) {
    // One adviser serves all three types, so each choice must also undo what the one before it
    // left on the screen.
    Adviser adviser("GLM01");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_FALSE(adviser.shown("ROP_mc"));
    EXPECT_EQ(adviser.line("Returned on death"), "");
    adviser.choose("Annuity type", "Immediate Life Annuity with ROP");
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("ROP_mc"));
    // No price is set in this test, so the expected sum rests on the price with which the adviser
    // starts.
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
    adviser.choose("Annuity type", "Deferred Life Annuity with ROP");
    // The cover over the deferment has to lift now, while the mark for the returned price stays
    // from the type before.
    EXPECT_FALSE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("ROP_mc"));
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
}

TEST(HtPenAnnuityTypes, FixSinglePayOrDeferAndReturnWhatWasPaid) {
    Adviser adviser("HTPen");
    adviser.slide("Entry age", 60);
    // Regular pay is chosen first so that the immediate annuity has something to override. Without
    // this step the Single Pay expected below could simply be the starting state.
    adviser.choose("Payment option", "Regular Pay");
    adviser.choose("Annuity type", "Immediate Life Annuity");
    EXPECT_EQ(adviser.text("PremPayOpt_txt"), "Single Pay");
    EXPECT_TRUE(adviser.shown("PPT_Dummy_MC"));
    EXPECT_TRUE(adviser.shown("Deferment_Dummy_MC"));
    EXPECT_EQ(adviser.line("Returned on death"), "");
    adviser.choose("Annuity type", "Immediate Life Annuity with ROP");
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");

    adviser.choose("Annuity type", "Deferred Life Annuity (GA-I) with ROP");
    EXPECT_FALSE(adviser.shown("Deferment_Dummy_MC"));
    // Going from an immediate to a deferred type must not bring back the regular pay chosen at the
    // start.
    EXPECT_EQ(adviser.text("PremPayOpt_txt"), "Single Pay");
    EXPECT_EQ(adviser.line("Returned on death"), "₹ 10,00,000");
    adviser.choose("Annuity type", "Deferred Life Annuity (GA-II) with ROP");
    // rfind with position 0 can match at the very start only, so this checks the prefix and leaves
    // the amount open.
    EXPECT_EQ(adviser.line("Returned on death").rfind("up to ", 0), 0u) << "the additions raise it";
}

TEST(HtrrPolicyOptions, ImplyTheirCoverage) {
    Adviser adviser("HTRR");
    // The single-life option stands between the two joint ones, so the coverage has to change at
    // each step and a text left over from the step before would fail.
    for (const auto& [option, coverage] :
         std::vector<std::pair<const char*, const char*>>{{"Duo Pension", "Joint Life"},
                                                          {"Solo Pension", "Single Life"},
                                                          {"Duo Pension Plus", "Joint Life"}}) {
        adviser.choose("Policy option", option);
        EXPECT_EQ(adviser.text("HTRR_Coverage_txt"), coverage) << option;
    }
}

TEST(HtrrPayOptions, StartTheIncomeWithTheLastPremiumOrAYearLater) {
    Adviser adviser("HTRR");
    adviser.click("TabTermsAndPremium_BTN");
    // The same 10 premiums give an income start of 10 under regular pay and of 11 under limited
    // pay. The policy term must equal the income start in both.
    for (const auto& [option, start] :
         std::vector<std::pair<const char*, const char*>>{{"Regular Pay", "10"}, {"Limited Pay", "11"}}) {
        adviser.choose("Payment option", option);
        // Set again for each option, after choosing it, so that the result does not depend on what
        // the change of option did to the term.
        adviser.slide("Premium-paying term", 10);
        EXPECT_EQ(adviser.text("IncomeStart_txt"), start) << option;
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), start) << option;
    }
}

// A single premium is paid once, and the policy term is the time until the income starts.
TEST(HtrrPayOptions, ASinglePremiumLeavesThePolicyTermToTheIncomeStart) {
    Adviser adviser("HTRR");
    adviser.click("TabTermsAndPremium_BTN");
    adviser.choose("Payment option", "Single Pay");
    // The row is gone altogether under single pay, and row answers with a null pointer. Code that
    // reads a row's value must be sure that the row is there.
    EXPECT_EQ(adviser.row("Premium-paying term"), nullptr);
    // 5 is the earliest start that the terms table allows for a single premium, and 12 lies well
    // inside the range.
    for (const int start : {5, 12}) {
        adviser.slide("Income starts after", start);
        EXPECT_EQ(adviser.text("PolicyTerm_txt"), plainText(start));
        // The quote is checked beside the screen: one premium counts as a paying term of 1, while
        // the policy term follows the income start.
        EXPECT_EQ(adviser.quote().sale.payingTerm, 1);
        EXPECT_EQ(adviser.quote().sale.policyTerm, start);
    }
}

}  // namespace
}  // namespace kavozel
