/*
 * Checks the figures in a document's tables against the program in both directions: a figure shown
 * here must stand in the document, and a documented row must have been shown here. A parser turns
 * the document into a map from row name to text. The functions after it return pairs of name and
 * text, some computed straight from the pricing library, others read off a page that an Adviser
 * opens and works by its labels. The test at the end calls those functions in turn, compares text
 * with text and remembers the names it has met. Within a function the steps build on each other,
 * since a figure is read as the page stands at that moment.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "host/kit/wording.hpp"
#include "host/savings/pages.hpp"
#include "host/unit_linked/allocation.hpp"
#include "pricing/annuity.hpp"
#include "pricing/cover.hpp"
#include "pricing/fund.hpp"
#include "pricing/needs.hpp"
#include "pricing/regular_income.hpp"
#include "support/adviser.hpp"

// The worked examples of docs/basis.md, read from the document itself: each row names a figure, and the
// figure in its last column must be what the program shows, to the rupee.
namespace kavozel {
namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// The rows of the document's tables of examples, by name. An example written any other way would go
// unchecked, so a row that cannot be read, or a figure in bold outside the tables, fails.
std::map<std::string, std::string> documentedFigures() {
    // A document that cannot be opened does not stop the run: the loop reads nothing, the map
    // stays empty, and each figure shown later fails for want of a row.
    std::ifstream document(BASIS_DOCUMENT);
    EXPECT_TRUE(document) << "cannot read " << BASIS_DOCUMENT;
    // A row needs a name in backticks, at least one column between, and the figure last, so a row
    // of just name and figure does not match. The figure is captured as it stands: a cell padded
    // with extra spaces keeps them and will not equal the program's text. Anything after the
    // closing bar, even a space, makes the row unreadable.
    const std::regex row(R"(^\| `([a-z0-9-]+)` \|.*\| ([^|]+) \|$)");
    std::map<std::string, std::string> figures;
    for (std::string line; std::getline(document, line);) {
        // Tested on each line before it is matched, so a bold rupee figure fails inside a table
        // row as well as in the prose.
        EXPECT_EQ(line.find("**₹"), std::string::npos) << "a figure outside the tables: " << line;
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            // On a repeated name emplace() keeps the first figure and returns false, which is what
            // reports the second row.
            EXPECT_TRUE(figures.emplace(match[1], match[2]).second) << "two rows are named " << match[1];
        } else {
            // Prose, table headings and rulers pass here in silence. Only a line that opens like a
            // row of examples, with a bar, a space and a backtick, has to match the pattern.
            EXPECT_FALSE(line.starts_with("| `")) << "a row that cannot be read: " << line;
        }
    }
    return figures;
}

// Rounds before wording. The result is compared as text, so the grouping and the sign count as
// much as the digits.
std::string shownRupees(double amount) { return rupees(nearest(amount)); }

// Pricing alone.

SavingsPolicy endowment() {
    // Four of the priced rows come from this one policy: its maturity sum, its cover in the first
    // and last years, and its yearly return. It is priced anew on each call, so the terms must
    // stay in one place.
    return savingsFromPremium({.lives = 27, .payingTerm = 12, .policyTerm = 16, .maturity = 1}, 60000);
}

// The commuted-at-once row depends on these numbers: it commutes at 53, which is the 44 and the 9
// given here added together. Change one and the age there has to follow.
SavingsPolicy regularIncomePolicy() { return savingsFromPremium(regularIncome(44, 8, 9, 18), 100000); }

SavingsPolicy participating() {
    return savingsFromPremium(
        {.lives = 31, .payingTerm = 14, .policyTerm = 22, .maturity = 1, .participating = true}, 50000);
}

// A high entry age is the point of this example. The pricing test shows that at 75 a policy of
// this kind has cover below ten times its premium, under 1,000,000 on 100,000 a year, while the
// maturity sum holds. Here the entry age is 72 and the term 9 years.
SavingsPolicy lateInLife() {
    return savingsFromPremium(
        {.lives = 72, .payingTerm = 5, .policyTerm = 9, .maturity = 1, .participating = true}, 100000);
}

// For bonuses paid out year by year. The accumulated series must not be added up like this: its
// last entry already holds the earlier years, so the rows for it take back() instead. An empty
// list gives 0.
double sumOf(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return sum;
}

// Both fund rows go through the same fund, so the rate is all that differs between them.
double fundAt(double rate) { return project(Fund{29, 12, 18, 75000, 750000}, rate).finalValue(); }

Shown pricedCases() {
    // The terms given by position are entry age, paying term, policy term, sum, whether premiums
    // are returned, and last the loan that the cover falls with. Two rows read this policy: its
    // premium, and what survival pays in the final year, so they cannot come from different terms.
    const CoverPolicy returning = price({30, 12, 22, 2500000, true});
    const SavingsPolicy income = regularIncomePolicy();
    const SavingsPolicy bonusing = participating();
    const AnnuityPolicy immediate = annuityFromPremium({68}, 2500000);
    // Same age and price as the annuity above, with the income split in twelve. Its row reads
    // payment(), where the other annuity rows read income.
    const AnnuityPolicy monthly =
        annuityFromPremium({.lives = 68, .instalments = {12, basis::shareOf(12)}}, 2500000);
    // The cover age of 68 lies ahead of 44, so the yearly expenses count. Once that age has
    // passed, just the loan less the existing cover is left, as in the pricing test: 300 - 100 =
    // 200.
    const Dependants needs{
        .age = 44, .coverAge = 68, .annualExpenses = 600000, .loan = 2500000, .existingCover = 4000000};
    // The three premiums of health-member are added as numbers and worded once, so its figure is
    // that of the sum and not of three worded parts. In home-loan-cover the loan and the policy
    // both run 15 years, so the cover falls over the whole life of the loan.
    return {
        {"level-cover", shownRupees(price({42, 18, 18, 5000000}).premium)},
        {"home-loan-cover",
         shownRupees(price({38, 15, 15, 4000000, false, Loan{15, basis::homeLoanInterest}}).premium)},
        {"return-of-premium", shownRupees(returning.premium)},
        {"premiums-returned", shownRupees(returning.flows.back().onSurvival)},
        {"accidental-rider", shownRupees(riderPremium(basis::accidentalRider, 2000000, 36, 12, 24))},
        {"critical-illness", shownRupees(riderPremium(basis::criticalIllness, 1000000, 47, 13, 13))},
        {"waiver", shownRupees(payersWaiverPremium(48000, 39, 9))},
        {"health-member", shownRupees(riderPremium(basis::hospitalCare, 500000, 52, 12, 12) +
                                      riderPremium(basis::surgery, 100000, 52, 12, 12) +
                                      riderPremium(basis::criticalIllness, 1000000, 52, 12, 12))},
        {"maturity-sum", shownRupees(endowment().maturitySum())},
        {"first-year-cover", shownRupees(endowment().flows.front().onDeath)},
        {"last-year-cover", shownRupees(endowment().flows.back().onDeath)},
        {"yearly-return", percent(survivorsReturn(endowment()))},
        {"income-after-term", shownRupees(income.benefit)},
        {"last-payment", shownRupees(income.flows.back().onSurvival)},
        {"commuted-at-once", shownRupees(commutedAt(income, 53, 1))},
        {"lowered-cover", shownRupees(lateInLife().lifeCover())},
        {"lowered-cover-maturity", shownRupees(lateInLife().maturitySum())},
        {"participating-maturity", shownRupees(bonusing.maturitySum())},
        {"bonuses-paid-low", shownRupees(sumOf(bonuses(bonusing, basis::lowRate, false)))},
        {"bonuses-paid-high", shownRupees(sumOf(bonuses(bonusing, basis::highRate, false)))},
        {"bonus-accumulated-low", shownRupees(bonuses(bonusing, basis::lowRate, true).back())},
        {"bonus-accumulated-high", shownRupees(bonuses(bonusing, basis::highRate, true).back())},
        {"immediate-annuity", shownRupees(immediate.income)},
        {"monthly-annuity", shownRupees(monthly.payment())},
        {"joint-annuity",
         shownRupees(annuityFromPremium({.lives = Lives::lastSurvivor(66, 62), .returnsPrice = true}, 1500000)
                         .income)},
        {"deferred-annuity",
         shownRupees(
             annuityFromPremium({.lives = 52, .deferment = 6, .returnsPrice = true}, 1000000).income)},
        {"fund-low", shownRupees(fundAt(basis::lowRate))},
        {"fund-high", shownRupees(fundAt(basis::highRate))},
        {"human-life-value", shownRupees(humanLifeValue(900000, 37))},
        {"protection-gap", shownRupees(protectionGap(needs))},
    };
}

// The pages, where the page's own figure is the point.

Shown glenmoor() {
    // One Adviser serves the whole function, so the age of 59 holds for all the rows, while the
    // frequency is whatever was chosen last before a reading.
    Adviser adviser("GLM01");
    adviser.slide("Entry age", 59);
    adviser.choose("Annuity frequency", "Monthly");
    // These readings are stored as strings of their own, so the choices that follow move the page
    // but not what has been noted here.
    Shown shown{{"glenmoor-monthly", adviser.text("Result_txt")},
                {"glenmoor-in-a-year", adviser.line("Paid in a year")},
                {"glenmoor-payout-rate", adviser.line("Payout rate")},
                {"glenmoor-recovered", adviser.line("Price recovered within")}};
    adviser.choose("Annuity frequency", "Half Yearly");
    shown.push_back({"glenmoor-half-yearly", adviser.text("Result_txt")});
    adviser.choose("Annuity frequency", "Quarterly");
    shown.push_back({"glenmoor-quarterly", adviser.text("Result_txt")});
    // The page still stands at Quarterly from the reading before. Without going back to Monthly,
    // the required annuity would be worked out on quarterly payments.
    adviser.choose("Annuity frequency", "Monthly");
    adviser.choose("Start from", "A required annuity");
    shown.push_back({"glenmoor-required", shownRupees(adviser.headline())});
    return shown;
}

// The label of the commuted line carries the age, so the 60 on the slider and the 60 in the label
// have to change together. The monthly payment is read from the same state, with the month already
// moved to 4.
Shown halvenorCommuted() {
    Adviser adviser("HTP");
    adviser.slide("Entry age", 40);
    adviser.click("TabTermsAndIncome_BTN");
    adviser.choose("Income paid", "Monthly");
    adviser.click("TabCommutation_BTN");
    adviser.slide("Commute at age", 60);
    adviser.slide("Month of that policy year", 4);
    return {{"monthly-payment", shownRupees(adviser.headline())},
            {"monthly-commuted", adviser.line("If commuted at age 60")}};
}

// The age at commutation is not set here. Asking for the line by its label also checks that the
// page, entered at 50, offers 62.
Shown halvenorCommutedRounded() {
    Adviser adviser("HTP");
    adviser.slide("Entry age", 50);
    adviser.click("TabTermsAndIncome_BTN");
    adviser.choose("Income paid", "Monthly");
    return {{"monthly-commuted-rounded", adviser.line("If commuted at age 62")}};
}

// Both rates are read from one state of the page, so the two rows differ by the bonus rate alone.
Shown pellmarOnBirthdays() {
    Adviser adviser("PLM");
    adviser.slide("Entry age", 35);
    adviser.choose("Bonus option", "Cash Bonus (on Birthday)");
    return {{"birthday-bonus-low", adviser.line("Bonus at 4%, not guaranteed")},
            {"birthday-bonus-high", adviser.line("Bonus at 8%, not guaranteed")}};
}

Shown steadmarkPaidOnce() {
    Adviser adviser("STMK");
    adviser.slide("Entry age", 35);
    adviser.choose("Payment option", "Single Pay");
    adviser.click("TabRider_BTN");
    adviser.choose("Rider", "ADDL ##");
    return {{"single-premium-rider", adviser.line("Of it, rider premium")}};
}

// The two ages are told apart by label: "Proposer's age" takes the 35, and plain "Age", used after
// the spouse's tab is opened, takes the 33. The premium is read last, when the out-patient option
// and the spouse are both in.
Shown familyHealth() {
    Adviser adviser("MV");
    adviser.slide("Proposer's age", 35);
    adviser.choose("Out-patient option", "OPD Standard");
    adviser.click("TabSpouse_BTN");
    adviser.choose("Insured", "Yes");
    adviser.slide("Age", 33);
    return {{"family-disability-cover", adviser.line("Proposer's disability cover")},
            {"family-premium", shownRupees(adviser.headline())}};
}

// Opens the page afresh instead of going on from familyHealth(), so neither the spouse nor the
// out-patient option is chosen for this premium.
Shown familyOnLimitedPay() {
    Adviser adviser("MV");
    adviser.slide("Proposer's age", 35);
    adviser.choose("Payment option", "Limited Pay");
    return {{"family-limited-pay", adviser.line("Base premium")}};
}

Shown corvexInAMix() {
    Adviser adviser("CV");
    adviser.slide("Entry age", 35);
    adviser.step("Sum assured", 50);
    const std::string cover = adviser.line("Life cover");
    adviser.click("TabFunds_BTN");
    adviser.choose("Invest in", "An allocation over several funds");
    adviser.click("ChangeAllocation_BTN");
    // Clears all the funds first. A fund that the page opens with, and that is not among the four
    // below, would otherwise keep its share and the mix would no longer be the documented one.
    for (const AllocatedFund& fund : allocatedFunds()) adviser.slide(fund.name, 0);
    // The shares make up the whole: 35 + 25 + 25 + 15 = 100. The first entry has to spell out
    // std::pair, since the element type is deduced from it and bare braces give nothing to deduce
    // from.
    for (const auto& [fund, share] : {std::pair{"Holly", 35}, {"Aspen", 25}, {"Willow", 25}, {"Spruce", 15}})
        adviser.slide(fund, share);
    std::string charge = adviser.text("FundCharge_txt");
    // The document gives the charge without its caption. The caption is cut by length and not
    // looked for, so if its wording on the page changes, the text left over changes too and the
    // comparison shows it.
    charge.erase(0, std::string("Fund charge ").size());
    // The quote's figures are taken by place, the low rate first and the high rate second. If the
    // quote has fewer, at() throws and the test fails instead of reading past the end.
    return {{"corvex-cover", cover},
            {"fund-mix-charge", charge},
            {"fund-mix-low", shownRupees(adviser.quote().figures.at(0).amount)},
            {"fund-mix-high", shownRupees(adviser.quote().figures.at(1).amount)}};
}

Shown incomeAndCover() {
    Adviser adviser("JKS");
    adviser.slide("Entry age", 35);
    return {{"combo-cover", adviser.line("Of it, term cover")},
            {"combo-cover-premium", adviser.line("Term policy premium")},
            {"combo-income", shownRupees(adviser.headline())}};
}

Shown ellery() {
    Adviser adviser("ELR");
    adviser.slide("Entry age", 35);
    return {{"ellery-income", shownRupees(adviser.headline())},
            {"ellery-first-premium", adviser.line("Fixed-term policy premium")},
            {"ellery-second-premium", adviser.line("Lifelong policy premium")}};
}

Shown incomeGoal() {
    Adviser adviser("IncomeGoal");
    adviser.slide("Age today", 35);
    adviser.choose("Income frequency", "Monthly");
    return {{"income-goal-saving", shownRupees(adviser.headline())},
            {"income-goal-sum", adviser.line("Sum to build up")}};
}

Shown loanMonths() {
    Adviser adviser("ProtectionNeed");
    // step() counts moves from where the row stands, so this figure depends on the opening
    // instalment and on the size of a step as well as on the 15.
    adviser.step("Monthly instalment", 15);
    return {{"loan-months", adviser.line("Loan repaid in")}};
}

// Loan and policy both run 9 years here, so the cover lasts as long as the debt. The case where
// the loan runs on longer is groupLoanPastItsTerm().
Shown groupLoan() {
    Adviser adviser("JWT02");
    adviser.slide("Borrower's age", 46);
    adviser.click("TabLoanAndCover_BTN");
    adviser.choose("Loan type", "Business Loan");
    adviser.step("Sum assured", 50);
    adviser.slide("Loan term", 9);
    adviser.slide("Policy term", 9);
    adviser.choose("Plan benefit", "Death Benefit + Critical Illness 10");
    return {{"loan-life-cover", adviser.line("Premium for life cover")},
            {"loan-illness-cover", adviser.line("Premium for critical illness")},
            {"loan-premium", shownRupees(adviser.headline())}};
}

Shown eligibilityPoints() {
    Adviser adviser("EC00");
    adviser.click("ChooseProduct_BTN");
    // Controls inside a popup are addressed by the name of its panel and a dot. The popup has to
    // be open at this point, since the pointer is used at once, hence the click just before. The
    // prefix is kept as a string, so the clicks that follow need not ask the popup again.
    const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
    adviser.click(menu + "NonPAR_MC");
    adviser.click(menu + "HTP_MC");
    adviser.slide("Premium-paying term", 9);
    adviser.type("Premium_txt", "80000");
    adviser.click("RiderPremiums_BTN");
    adviser.type("TotalRiderPrem_MC.ADB_txt", "4000");
    // The rider premium is typed and saved before any points are read, so both estimates below
    // include this step.
    adviser.click("TotalRiderPrem_MC.EC_Save_mc");
    // Points are not money, so they are worded by lakhGrouped() and not by shownRupees(). The
    // first estimate must be read now, because choosing the other one replaces the headline.
    Shown shown{{"term-multiplier", adviser.line("Term multiplier")},
                {"ec-points", lakhGrouped(adviser.headline())}};
    adviser.choose("Estimate", "EP estimate");
    shown.push_back({"ep-points", lakhGrouped(adviser.headline())});
    return shown;
}

// Each row stands on the changes before it: first the variant, then the 2,000 of rider premium,
// then single pay, with nothing undone in between. Moving a step changes the meaning of the rows
// after it.
Shown steadmarkPoints() {
    Adviser adviser("EC00");
    adviser.click("ChooseProduct_BTN");
    const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
    adviser.click(menu + "NonPAR_MC");
    adviser.click(menu + "STMK_MC");
    adviser.type("Premium_txt", "100000");
    Shown shown{{"steadmark-points", lakhGrouped(adviser.headline())}};
    adviser.choose("Plan variant", "Endowment");
    shown.push_back({"steadmark-endowment-points", lakhGrouped(adviser.headline())});
    adviser.click("RiderPremiums_BTN");
    adviser.type("TotalRiderPrem_MC.ADB_txt", "2000");
    adviser.click("TotalRiderPrem_MC.EC_Save_mc");
    shown.push_back({"steadmark-endowment-riders", lakhGrouped(adviser.headline())});
    adviser.choose("Premium-paying term", "Single Pay");
    shown.push_back({"steadmark-endowment-single", lakhGrouped(adviser.headline())});
    return shown;
}

// Read from the pages themselves, each from where its plan opens, with as few changes as it needs.

Shown termPlan() {
    Adviser adviser("KVT");
    Shown shown{{"kvt-life-cover", shownRupees(adviser.headline())}};
    // A negative count steps downwards. The opening cover has been noted by now, as the same
    // headline is about to show the lower one.
    adviser.step("Sum assured", -60);
    shown.push_back({"kvt-least-cover", shownRupees(adviser.headline())});
    return shown;
}

Shown riderPageWaiver() {
    Adviser adviser("KVT");
    adviser.click("GoTo_KelvaTovraSup04_BTN");
    adviser.choose("Rider", "Bedwell Benefit (KRB)");
    adviser.step("Lump sum", 4);
    adviser.click("TabWaiverOfPremium_BTN");
    // The controls of this popup are addressed by a fixed name, unlike the menus, whose prefix is
    // asked of the open panel. It is closed again before the waiver is read.
    adviser.click("Waivers_BTN");
    adviser.click("WOP_YN_PopUp_mc.VXR_WOP_Sel_mc");
    adviser.click("WOP_YN_PopUp_mc.Close_mc");
    return {{"illness-waiver", adviser.line("Waiver of premium")}};
}

Shown riderPagePartnerCover() {
    Adviser adviser("KVT");
    adviser.click("GoTo_KelvaTovraSup04_BTN");
    adviser.click("TabPartnerCover_BTN");
    adviser.step("Partners' yearly income", 5);
    Shown shown{{"partner-cover", adviser.line("Term & Terminal Illness (TTI)")},
                {"partner-cover-shown", adviser.line("Its partner cover")}};
    adviser.slide("Second partner's age", 66);
    shown.push_back({"partner-cover-whole-lakh", adviser.line("Its partner cover")});
    // The age goes from 66 to 60 before the table is opened, so the sum read from it belongs to
    // another case than the line just noted. The five steps of income still apply to both.
    adviser.slide("Second partner's age", 60);
    adviser.click("TermRiderDetails_BTN");
    const std::string table = adviser.app().page().openPopup()->panel()->name + ".";
    shown.push_back({"partner-cover-sum", adviser.text(table + "TTI_PC_RSA_txt")});
    return shown;
}

// One run for each page, so that no page shares the record with another.
std::string headlineOf(std::string_view page) { return shownRupees(Adviser(page).headline()); }
// The Adviser is a temporary that lives until the end of the statement. Returning a string by
// value means that the text outlasts it.
std::string lineOf(std::string_view page, std::string_view label) { return Adviser(page).line(label); }

// The first annuity is read before the type is changed. The amount returned on death is read
// after, so it belongs to the second type.
Shown deferredPensions() {
    Adviser adviser("HTPen");
    Shown shown{{"ga1-annuity", shownRupees(adviser.headline())}};
    adviser.choose("Annuity type", "Deferred Life Annuity (GA-II) with ROP");
    shown.push_back({"ga2-annuity", shownRupees(adviser.headline())});
    shown.push_back({"ga2-returned", adviser.line("Returned on death")});
    return shown;
}

Shown pensionOnTwoLives() {
    Adviser adviser("HTRR");
    adviser.choose("Policy option", "Duo Pension");
    adviser.slide("Second life's age", 40);
    return {{"duo-pension-annuity", adviser.line("Buys a yearly annuity of")}};
}

Shown steadmarkIncome() {
    Adviser adviser("STMK");
    adviser.choose("Plan option", "Regular Income");
    return {{"steadmark-income", shownRupees(adviser.headline())}};
}

Shown wholeLifeIncome() {
    Adviser adviser("STMK_WLI");
    return {{"life-income", shownRupees(adviser.headline())},
            {"life-income-commuted", adviser.line("Commuted at age 80")}};
}

// The page as it opens. The rows for an uneven budget on the same page are in afterOneChange().
Shown fenwick() {
    Adviser adviser("FNW");
    return {{"fenwick-income", shownRupees(adviser.headline())},
            {"fenwick-bonus", adviser.line("Bonus at 4%, not guaranteed")}};
}

Shown incomeAndCapital() {
    Adviser adviser("WVS");
    return {{"capital-premium", adviser.line("Capital policy premium")},
            {"capital-income", shownRupees(adviser.headline())}};
}

// Returns a reference into the illustration, so the caller must keep that in a variable for as
// long as the column is used. The title has to match exactly, while the group need only contain
// the text given. The default empty text is found in any group, and then the first column with the
// title is taken.
const Column& columnOf(const Illustration& illustration, std::string_view title,
                       std::string_view group = "") {
    const auto found = std::ranges::find_if(illustration.columns, [&](const Column& column) {
        return column.title == title && column.group.find(group) != std::string::npos;
    });
    // A title that has changed on the page ends the test with its name in the message, instead of
    // the end of the list being read as a column.
    if (found == illustration.columns.end()) throw std::runtime_error("no column " + std::string(title));
    return *found;
}

// A few changes on a page as it opens: the figure that they move, read from the headline or from a line.
struct Change {
    const char* row;
    const char* page;
    std::function<void(Adviser&)> work;
    // Empty means that the headline is read. The loop looks at the first character to decide, so
    // this must point to a string and never be null.
    const char* line = "";
};

// Copies the two pointers into the closure, which is called after this function has returned. The
// text they point to is not copied, so the arguments must live as long as the closure, as string
// literals do.
auto choosing(const char* row, const char* option) {
    return [=](Adviser& adviser) { adviser.choose(row, option); };
}

// Off the stepper's steps of 10,000, where a share of it is no longer whole rupees.
const auto oddBudget = [](Adviser& adviser) { adviser.store("PremiumBudget", 123457); };

Shown afterOneChange() {
    const auto forwardBoundAfter11 = [](Adviser& adviser) {
        adviser.choose("Plan variant", "Forward Bound (Deferred Income)");
        adviser.click("TabIncome_BTN");
        adviser.choose("Income starts after", "11");
    };
    const auto fromMaturityAfter25 = [](Adviser& adviser) {
        adviser.choose("Plan option", "Income from maturity");
        adviser.choose("First income after", "25");
    };
    const auto capitalInInstalments = [](Adviser& adviser) {
        oddBudget(adviser);
        adviser.choose("Premium-paying term", "7 Years");
        adviser.choose("Return of capital", "Income");
    };
    const auto incomeOption = choosing("Plan option", "Life Income Option");
    // Holds the shared step by reference. That is sound because the changes are all carried out
    // before this function returns, while incomeOption still exists.
    const auto incomeFrom65Rising10 = [&incomeOption](Adviser& adviser) {
        incomeOption(adviser);
        adviser.choose("Income starts at age", "65");
        adviser.slide("Yearly rise in income", 10);
    };
    // 40 + 15 = 55, so the term asked for ends just at the age when the income starts. One row
    // reads the headline, the other the age until which the page says the cover runs.
    const auto incomeFrom55At40 = [&incomeOption](Adviser& adviser) {
        adviser.slide("Entry age", 40);
        incomeOption(adviser);
        adviser.choose("Income starts at age", "55");
        adviser.slide("Policy term", 15);
    };
    // Paying until 60 from 45 is 15 years, and the income starts 5 years after that. The entry age
    // is set first, as the length of the paying term follows from it.
    const auto payingUntil60At45 = [&incomeOption](Adviser& adviser) {
        adviser.slide("Entry age", 45);
        incomeOption(adviser);
        adviser.choose("Premium-paying term", "Pay til 60");
        adviser.choose("Income starts at age", "65");
    };
    const auto orsillaAt45 = [](Adviser& adviser) {
        adviser.slide("Entry age", 45);
        adviser.store("Annualiser_Premium", 150000);
    };
    const auto jointLifeOnSinglePay = [](Adviser& adviser) {
        adviser.choose("Plan option", "Whole Life Income – Joint Life");
        adviser.choose("Premium-paying term", "Single Pay");
    };
    const auto steppedPension = choosing("Plan option", "Stepped Pension Scheme");
    // Each entry is worked on a page of its own, so the order of entries does not matter and two
    // that share a step simply repeat it. An entry whose work does nothing reads the page as it
    // opens.
    const Change changes[] = {
        {"kvt-income-premium", "KVT", incomeOption},
        {"kvt-income-total", "KVT", incomeOption, "Total income"},
        {"kvt-income-from-65", "KVT", incomeFrom65Rising10, "Total income"},
        {"kvt-income-least-term", "KVT", incomeFrom55At40},
        {"kvt-income-least-term-shown", "KVT", incomeFrom55At40, "Covered until"},
        {"kvt-pay-till-60", "KVT", payingUntil60At45},
        {"kvt-pay-till-60-premiums", "KVT", payingUntil60At45, "Total premiums"},
        {"steadmark-joint-income", "STMK_WLI", choosing("Plan option", "Whole Life Income – Joint Life")},
        {"steadmark-joint-single-pay", "STMK_WLI", jointLifeOnSinglePay},
        {"halvenor-joint-life", "HTP", choosing("Cover for", "Joint Life")},
        {"illness-share-income", "HTP", choosing("Plan option", "Regular Income + Critical Illness")},
        {"halsteen-immediate", "HTS", [](Adviser&) {}},
        {"halsteen-deferred", "HTS", forwardBoundAfter11},
        {"velquor-later-income", "LQM", choosing("First income after", "14")},
        {"velquor-from-maturity", "LQM", fromMaturityAfter25},
        {"orsilla-bonus-low", "ORS", orsillaAt45, "Bonus at 4%, not guaranteed"},
        {"orsilla-bonus-high", "ORS", orsillaAt45, "Bonus at 8%, not guaranteed"},
        {"stepped-pension", "HTRR", steppedPension},
        {"stepped-pension-rise", "HTRR", steppedPension, "Rises each year by"},
        {"fenwick-share", "FNW", oddBudget, "Income policy premium"},
        {"fenwick-share-rest", "FNW", oddBudget, "Lump-sum policy premium"},
        {"fenwick-share-lump-sum", "FNW", oddBudget, "Lump sum, in year 20"},
        {"growth-share-rest", "PXS", oddBudget, "Fund policy premium"},
        {"growth-share-fund", "PXS", oddBudget, "Fund at 4%, not guaranteed"},
        {"capital-instalments", "WVS", capitalInInstalments, "Capital, years 28 to 37"},
        {"capital-instalments-in-all", "WVS", capitalInInstalments, "Guaranteed in all"},
    };
    Shown shown;
    for (const Change& change : changes) {
        // Constructed inside the loop, so that no change is carried over into the next entry.
        Adviser adviser(change.page);
        change.work(adviser);
        shown.emplace_back(change.row,
                           *change.line ? adviser.line(change.line) : shownRupees(adviser.headline()));
    }
    return shown;
}

Shown tesselsLastYear() {
    Adviser adviser("Tessel");
    const Illustration shown = adviser.quote().illustration();
    // Places count from 0, so this is the cover in the fifteenth year. It is the last year just as
    // long as the page opens with a term of 15, and a shorter column makes at() throw.
    return {{"asked-last-year-cover", shownRupees(columnOf(shown, "On death").values.at(14))}};
}

Shown steppedPensionsLastPayment() {
    Adviser adviser("HTRR");
    adviser.choose("Plan option", "Stepped Pension Scheme");
    const Illustration shown = adviser.quote().illustration();
    // Takes the last payment however many years the illustration covers, so a change in its length
    // shows as a different figure and not as an exception.
    return {{"stepped-pension-last", shownRupees(columnOf(shown, "Paid to you").values.back())}};
}

Shown quillonAfterTax() {
    Adviser adviser("QLN");
    adviser.click("TaxAndInterest_BTN");
    adviser.click("Int_Tax_Amt_Change_mc.Submit_BTN");
    // Takes no Adviser and no other argument, so it depends on what the page has left behind. It
    // must come after the tax dialogue has been submitted.
    const Illustration afterTax = qlnAfterTax();
    // The group is needed here: by title alone the first "Interest" column would be taken,
    // whatever its rate. Place 8 is the ninth year.
    return {{"after-tax-interest", shownRupees(columnOf(afterTax, "Interest", "4%").values.at(8))},
            {"after-tax-received", adviser.text("Result_txt")}};
}

// The loan outlasts the policy term, and the illustration runs on to the loan's last year.
Shown groupLoanPastItsTerm() {
    Adviser adviser("JWT02");
    adviser.click("TabLoanAndCover_BTN");
    adviser.slide("Policy term", 10);
    const Illustration shown = adviser.quote().illustration();
    const Column& owed = columnOf(shown, "Owed at start of year");
    // Only the policy term is set above, so the 20 years of the loan come from how the page opens.
    // Without this check, back() would give the balance of some other year if the rows stopped at
    // the policy's 10, and the mismatch would not say why.
    if (owed.values.size() != 20 || columnOf(shown, "Cover").values.size() != 10)
        throw std::runtime_error("the rows do not run to the loan's end");
    return {{"group-loan-past-term", shownRupees(owed.values.back())}};
}

Shown rapidProtectAt45() {
    Adviser adviser("Rapt");
    adviser.slide("Entry age", 45);
    adviser.choose("Payment option", "Regular Pay");
    adviser.slide("Premium-paying term", 30);
    return {{"rapid-protect-at-45", shownRupees(adviser.headline())}};
}

// On two lives the rows are by the first life's age, which the last of them shows.
Shown jointIllustrationsEnd() {
    Adviser adviser("STMK_WLI");
    adviser.choose("Plan option", "Whole Life Income – Joint Life");
    adviser.slide("Second life's age", 50);
    const Illustration shown = adviser.quote().illustration();
    // The number of rows stands for the years. With an age of 50 and 30 rows, the text would be
    // "age 80, 30 years". The document must have exactly this wording, as the whole phrase is
    // compared and not just the numbers.
    const std::size_t years = shown.columns.front().values.size();
    return {{"joint-illustration-end", "age " + plainText(shown.age + static_cast<double>(years)) + ", " +
                                           plainText(static_cast<double>(years)) + " years"}};
}

Shown incomeSolutionCommuted() {
    Adviser adviser("ZYS");
    adviser.choose("Number of policies", "5 Policies");
    return {{"income-solution-commuted", adviser.line("Commutation value at age 60")}};
}

Shown atTheirOpening() {
    Shown shown;
    shown.emplace_back("kvt-whole-life", headlineOf("KVT_WholeLife"));
    shown.emplace_back("steadmark-maturity", headlineOf("STMK"));
    shown.emplace_back("velquor-income", headlineOf("LQM"));
    shown.emplace_back("tidewell-income", headlineOf("TDWL"));
    shown.emplace_back("quillon-bonus", lineOf("QLN", "Bonus at 4%, not guaranteed"));
    shown.emplace_back("oskirin-bonus", lineOf("OSK", "Bonus at 8%, not guaranteed"));
    shown.emplace_back("tarrant-capital-premium", lineOf("TRN", "Capital policy premium"));
    shown.emplace_back("growth-combo-fund", lineOf("PXS", "Fund at 4%, not guaranteed"));
    shown.emplace_back("pension-annuity", lineOf("HTRR", "Buys a yearly annuity of"));
    shown.emplace_back("cardiac-care", lineOf("WQS", "Cardiac care premium"));
    shown.emplace_back("group-home-loan", headlineOf("JWT02"));
    shown.emplace_back("fund-at-opening", headlineOf("BT"));
    shown.emplace_back("gap-at-opening", headlineOf("ProtectionNeed"));
    // Opened directly and not through headlineOf(), which would word the points as rupees.
    shown.emplace_back("points-at-opening", lakhGrouped(Adviser("EC00").headline()));
    return shown;
}

TEST(WorkedExamples, EachRowOfTheBasisIsWhatTheProgramShows) {
    const std::map<std::string, std::string> documented = documentedFigures();
    // Holds the names met so far across all the functions, both to catch a name given twice and to
    // find documented rows that nothing has shown.
    std::set<std::string> checked;
    // The functions must share one signature, as the type of the list is deduced from them. A new
    // function has no effect until it is added here, and its documented rows are then reported as
    // having no check.
    for (const auto& examples : {pricedCases,
                                 glenmoor,
                                 halvenorCommuted,
                                 halvenorCommutedRounded,
                                 pellmarOnBirthdays,
                                 steadmarkPaidOnce,
                                 familyHealth,
                                 familyOnLimitedPay,
                                 corvexInAMix,
                                 incomeAndCover,
                                 ellery,
                                 incomeGoal,
                                 loanMonths,
                                 groupLoan,
                                 eligibilityPoints,
                                 steadmarkPoints,
                                 termPlan,
                                 riderPageWaiver,
                                 riderPagePartnerCover,
                                 deferredPensions,
                                 pensionOnTwoLives,
                                 steadmarkIncome,
                                 wholeLifeIncome,
                                 fenwick,
                                 incomeAndCapital,
                                 afterOneChange,
                                 steppedPensionsLastPayment,
                                 tesselsLastYear,
                                 quillonAfterTax,
                                 groupLoanPastItsTerm,
                                 rapidProtectAt45,
                                 jointIllustrationsEnd,
                                 incomeSolutionCommuted,
                                 atTheirOpening}) {
        for (const auto& [row, shown] : examples()) {
            // Adds the row's name to the message of any failure below, which otherwise would show
            // two figures and not say whose.
            SCOPED_TRACE(row);
            // Noted before the document is searched, so a row counts as checked even when its
            // figure turns out to be wrong.
            EXPECT_TRUE(checked.insert(row).second) << "checked twice";
            const auto figure = documented.find(row);
            if (figure == documented.end()) {
                // Records the failure and goes on, so one run lists all the rows that disagree. An
                // exception from a page or a column is different: it ends the test there, and the
                // functions after it are not run.
                ADD_FAILURE() << "the document has no such row";
            } else {
                EXPECT_EQ(shown, figure->second);
            }
        }
    }
    // The other direction: a row in the document that no function has shown would otherwise stay
    // there unproved.
    for (const auto& [row, figure] : documented) EXPECT_TRUE(checked.contains(row)) << row << " has no check";
}

}  // namespace
}  // namespace kavozel
