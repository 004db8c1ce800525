/*
 * Drives the group loan page through an Adviser and checks what the screen shows once an input has
 * been moved to a limit or past it. Three tests script their own steps, because they check how one
 * input changes another or compare two results. The plain limits are rows of data: the tables of
 * ages and terms hold Limit values, which the shared Limits suite runs one by one. The setting of
 * a row brings the page to the state in which its limit applies, before the row's own input is
 * worked.
 */
#include <gtest/gtest.h>

#include "host/kit/slider_row.hpp"
#include "support/limits.hpp"

namespace kavozel {
namespace {

constexpr const char* page = "JWT02";

// The terms and the sum assured are on another tab than the borrowers, so a setting for them has
// to end on the loan tab. Whatever first does to the borrowers comes before that click.
auto onLoanTab(std::function<void(Adviser&)> first = {}) {
    return [first](Adviser& adviser) {
        if (first) first(adviser);
        adviser.click("TabLoanAndCover_BTN");
    };
}

auto twoBorrowers(double first, double second) {
    return [=](Adviser& adviser) {
        adviser.choose("Coverage", "Joint Life");
        adviser.slide("First borrower's age", first);
        adviser.slide("Second borrower's age", second);
    };
}

// "₹ 1,234" as 1234.
double rupeesIn(const std::string& text) {
    std::string digits;
    for (const char each : text) {
        // The bytes of "₹" can be negative where char is signed, and std::isdigit is undefined for
        // negative values, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(each))) digits += each;
    }
    // Text without a digit, such as "None", counts as 0; std::stod would throw on an empty string.
    return digits.empty() ? 0 : std::stod(digits);
}

TEST(GroupLoanLimits, ANewFirstAgeSetsBothTermsBackToTheShortest) {
    Adviser adviser(page);
    EXPECT_NE(keyFeaturesOf(page).find("sets both terms back to 2 years"), std::string::npos);
    adviser.click("TabLoanAndCover_BTN");
    adviser.slide("Loan term", 20);
    adviser.slide("Policy term", 15);
    adviser.click("TabBorrowers_BTN");
    // At 41 the loan could still run 70 - 41 = 29 years, so 20 would be allowed. Finding 2
    // afterwards therefore shows a reset and not a cut to the age limit.
    adviser.slide("Borrower's age", 41);
    adviser.click("TabLoanAndCover_BTN");
    EXPECT_EQ(adviser.row("Loan term")->value(), 2);
    EXPECT_EQ(adviser.row("Policy term")->value(), 2);
}

TEST(GroupLoanLimits, OnlyBorrowersOtherThanSpousesDivideTheLoan) {
    struct Case {
        const char* relation;
        double first;
        const char* second;  // the second share on show after the first was moved
    };
    // Spouses both stay at 100 wherever the first share is moved. For others the second share is
    // 100 less the first: 30 leaves 70, and the two ends leave 100 and 0.
    for (const Case& each : {Case{"Spouse", 30, "100"}, Case{"Other than Spouse", 30, "70"},
                             Case{"Other than Spouse", 0, "100"}, Case{"Other than Spouse", 100, "0"}}) {
        SCOPED_TRACE(testing::Message() << each.relation << ", " << each.first);
        Adviser adviser(page);
        adviser.choose("Coverage", "Joint Life");
        adviser.choose("Relation", each.relation);
        adviser.slide("First borrower's share", each.first);
        EXPECT_EQ(adviser.text("JW_SecLoanShare_txt"), each.second);
    }
    Adviser adviser(page);
    adviser.choose("Coverage", "Joint Life");
    adviser.choose("Relation", "Spouse");
    EXPECT_EQ(adviser.text("JW_PriLoanShare_txt"), "100");
    adviser.choose("Relation", "Other than Spouse");
    EXPECT_EQ(adviser.text("JW_PriLoanShare_txt"), "50");
    EXPECT_EQ(adviser.text("JW_SecLoanShare_txt"), "50");
}

TEST(GroupLoanLimits, EachBenefitCoversItsOwnIllnesses) {
    const std::string features = keyFeaturesOf(page);
    Adviser adviser(page);
    EXPECT_NE(features.find("One option covers 7 illnesses, the other 10."), std::string::npos);
    adviser.click("TabLoanAndCover_BTN");
    adviser.choose("Plan benefit", "Death Benefit");
    EXPECT_EQ(adviser.line("Premium for critical illness"), "None");
    adviser.choose("Plan benefit", "Death Benefit + Critical Illness 7");
    const double seven = rupeesIn(adviser.line("Premium for critical illness"));
    adviser.choose("Plan benefit", "Death Benefit + Critical Illness 10");
    // A missing figure reads as 0 and would pass the comparison below, so it is ruled out first.
    EXPECT_GT(seven, 0);
    EXPECT_LT(seven, rupeesIn(adviser.line("Premium for critical illness")));
}

// The age sliders show their figure beside the thumb, with the year of birth.
Limit age(std::string row, double edge, double beyond, std::string wording = "",
          Limit::Setting setting = {}) {
    // Both expectations are the edge: after 66 is asked for, the slider must still show 65.
    return {
        .page = page,
        .rule = row + " stops at " + plainText(edge),
        .setting = std::move(setting),
        .work = slideTo(row),
        .inside = edge,
        .outside = beyond,
        .read =
            [row](Adviser& adviser) {
                // The cast is to a reference, so a row that is no SliderRow throws instead of
                // giving a wrong text.
                return adviser.text(dynamic_cast<SliderRow&>(*adviser.row(row)).slider().path() + ".Age_txt");
            },
        .atInside = plainText(edge),
        .atOutside = plainText(edge),
        .wording = std::move(wording)};
}

const Limit ages[] = {
    age("Borrower's age", 65, 66, "Borrowers are aged 14 to 65"),
    age("Borrower's age", 14, 13),
    age("Second borrower's age", 65, 66, "", twoBorrowers(30, 30)),
    age("Second borrower's age", 14, 13, "", twoBorrowers(30, 30)),
};

// The older borrower decides whichever place they have: 70 - 58 = 12 with the second older, 70 -
// 65 = 5 with the first. The policy term may not pass the loan term, so a loan of 12 years refuses
// 13.
const std::vector<Limit> loan = limitsOf({
    {page, "Loan term", 30, 31, "The loan runs for 2 to 30 years", onLoanTab()},
    {page, "Loan term", 2, 1, "", onLoanTab()},
    // The loan ends by the time the older borrower is 70.
    {page, "Loan term", 20, 21, "the older borrower is 70",
     onLoanTab([](Adviser& adviser) { adviser.slide("Borrower's age", 50); })},
    {page, "Loan term", 12, 13, "", onLoanTab(twoBorrowers(40, 58))},
    {page, "Loan term", 5, 6, "", onLoanTab(twoBorrowers(65, 20))},
    {page, "Policy term", 12, 13, "",
     [](Adviser& adviser) {
         adviser.click("TabLoanAndCover_BTN");
         adviser.slide("Loan term", 12);
     }},
    {page, "Policy term", 2, 1, "", onLoanTab()},
    {page, "Sum assured", 10000, 0, "", onLoanTab()},

});

INSTANTIATE_TEST_SUITE_P(GroupLoanAges, Limits, testing::ValuesIn(ages), named);
INSTANTIATE_TEST_SUITE_P(GroupLoan, Limits, testing::ValuesIn(loan), named);

}  // namespace
}  // namespace kavozel
