// A customer who checks the result with a calculator gets the figures that it shows: each total on the card
// is worked out from the amounts beside it, as shown, and the years of each illustration agree with the card
// and with its own figures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "host/routes.hpp"
#include "host/savings/pages.hpp"
#include "riders/rider_block.hpp"
#include "riders/waiver.hpp"
#include "support/inputs.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// The whole rupees in a text such as "₹ 1,20,069" or "up to ₹ 10,00,000".
std::optional<double> rupeesIn(const std::string& text) {
    const auto sign = text.find("₹");
    if (sign == std::string::npos) return std::nullopt;
    std::string digits;
    for (const char c : text.substr(sign)) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ',' && c != ' ' && !digits.empty())
            break;
    }
    return digits.empty() ? std::nullopt : std::optional(std::stod(digits));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The number of years that a note such as "for 15 years, from the end of year 11", "in years 11 to 30" or
// "paid once" speaks of. A note that qualifies the years, such as "…, when every policy pays", counts none.
std::optional<int> yearsIn(const std::string& note) {
    std::smatch found;
    if (std::regex_search(note, found, std::regex("^for (\\d+) years?(,|$)"))) return std::stoi(found[1]);
    if (std::regex_match(note, found, std::regex("(?:Paid in years|in years) (\\d+) to (\\d+)")))
        return std::stoi(found[2]) - std::stoi(found[1]) + 1;
    if (note.starts_with("paid once")) return 1;
    return std::nullopt;
}

// How many payments make a year, by the word for them in a caption or label.
int paymentsInAYear(const std::string& name) {
    for (const auto& [word, count] : {std::pair{"onthly", 12}, {"uarterly", 4}, {"alf-yearly", 2}})
        if (contains(name, word)) return count;
    return 1;
}

// The result as the customer reads it.
class Card {
public:
    explicit Card(const Quote& quote) : quote_(quote) {}

    const std::string& caption() const { return quote_.caption; }
    double headline() const { return nearest(quote_.figures.front().amount); }
    const std::string& note() const { return quote_.figures.front().note; }
    bool headsWithPremium() const {
        return contains(caption(), "premium") || caption() == "To save each year";
    }
    const std::vector<Line>& lines() const { return quote_.lines; }

    const Line* line(const std::string& label) const {
        const auto found = std::ranges::find(lines(), label, &Line::label);
        return found == lines().end() ? nullptr : &*found;
    }
    // The amount of a line; "None" is nothing.
    std::optional<double> amount(const std::string& label) const {
        const Line* found = line(label);
        if (!found) return std::nullopt;
        return found->text == "None" ? 0 : rupeesIn(found->text);
    }
    // The yearly premium of the base plan with its riders.
    std::optional<double> premium() const {
        if (headsWithPremium()) return headline();
        for (const char* label : {"Annual premium", "Single premium"})
            if (const auto found = amount(label)) return found;
        return std::nullopt;
    }

private:
    const Quote& quote_;
};

double sumOf(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// What a reading of the card found wrong, and the names of the sums that it worked out and compared.
struct Faults {
    std::set<std::string> found;
    std::set<std::string> checked;
};

void expectEqual(Faults& faults, const std::string& what, double shown, double workedOut) {
    faults.checked.insert(what);
    if (shown != workedOut)
        faults.found.insert(what + " shows " + lakhGrouped(shown) + ", worked out " + lakhGrouped(workedOut));
}

// Lump sums paid beside an income, by the words that the lines begin with, and further incomes of so much
// a year, in "years 31 to 35".
double lumpSums(const Card& card) {
    double sum = 0;
    for (const Line& line : card.lines()) {
        for (const char* start : {"Lump sum", "Sum assured, at", "Capital, in year", "Returned at the end",
                                  "Premiums returned"}) {
            if (line.label.starts_with(start)) sum += rupeesIn(line.text).value_or(0);
        }
        std::smatch found;
        if (line.text.ends_with(" a year") &&
            std::regex_search(line.label, found, std::regex("years \\d+ to \\d+$")))
            sum += rupeesIn(line.text).value_or(0) * yearsIn("in " + found.str()).value_or(0);
    }
    return sum;
}

// The yearly income and its years, from the headline or from the lines that state them.
std::optional<std::pair<double, int>> incomeOf(const Card& card) {
    if (contains(card.caption(), "income")) {
        if (const auto count = yearsIn(card.note()))
            return std::pair{card.headline() * paymentsInAYear(card.caption()), *count};
    }
    const auto income = card.amount("Yearly income");
    const Line* when = card.line("Paid in years");
    if (income && when) {
        if (const auto count = yearsIn("in years " + when->text)) return std::pair{*income, *count};
    }
    return std::nullopt;
}

// What a survivor gets in all: the income for its years, with its rises, and the lump sums.
void checkGuaranteed(const Card& card, Faults& faults) {
    const auto inAll = card.amount("Guaranteed in all");
    const auto income = incomeOf(card);
    if (!inAll || !income) return;
    const auto [first, count] = *income;
    const double rises = card.amount("Rises each year by").value_or(0) * count * (count - 1) / 2;
    expectEqual(faults, "Guaranteed in all", *inAll, first * count + rises + lumpSums(card));
}

// The premium headline: its years, its parts, and what it comes to with another plan's.
void checkPremiums(const Card& card, Faults& faults) {
    if (!card.headsWithPremium()) return;
    // Riders, or a package beside the plan, may end sooner than the plan, so only the illustration can
    // total them.
    const bool hasRiders = std::ranges::any_of(card.lines(), [&](const Line& line) {
        return (contains(line.label, "rider") || contains(line.label, "Rider") ||
                line.label == "Package premium") &&
               card.amount(line.label).value_or(0) > 0;
    });
    for (const char* label : {"Total premiums", "Saved in all"}) {
        const auto count = yearsIn(card.note());
        if (const auto all = card.amount(label); all && count && !hasRiders)
            expectEqual(faults, label, *all, card.headline() * *count);
    }

    const auto base = card.amount("Base premium");
    const auto riders = card.amount("Rider premium");
    if (base && riders) expectEqual(faults, "Base premium and riders", card.headline(), *base + *riders);
    if (const auto both = card.amount("Both premiums together"))
        expectEqual(faults, "Both premiums together", *both,
                    card.headline() + card.amount("Package premium").value_or(0));

    // The premiums for each cover, or of each borrower.
    std::vector<double> parts;
    for (const Line& line : card.lines()) {
        if (line.label.starts_with("Premium for ") || line.label.ends_with("'s premium"))
            parts.push_back(card.amount(line.label).value_or(0));
    }
    if (parts.size() > 1) expectEqual(faults, "The premiums", sumOf(parts), card.headline());

    // The lines of a group split the premium, each group in its own way.
    std::map<std::string, double> groups;
    for (const Line& line : card.lines()) {
        if (!line.group.empty()) groups[line.group] += rupeesIn(line.text).value_or(0);
    }
    for (const auto& [group, sum] : groups) expectEqual(faults, group, sum, card.headline());
}

// The premium with riders is the base premium and each rider's and waiver's premium, a line each. A line of
// what a cover pays, in words and to an age, is none of them.
void checkPremiumWithRiders(const Card& card, Faults& faults) {
    if (!card.caption().ends_with(" with riders")) return;
    double sum = 0;
    for (const Line& line : card.lines()) {
        if (std::regex_match(line.text, std::regex("₹ [\\d,]+"))) sum += rupeesIn(line.text).value_or(0);
    }
    expectEqual(faults, "Premium with riders", card.headline(), sum);
}

// Covers that are so many premiums.
void checkMultiples(const Card& card, Faults& faults) {
    const auto premium = card.premium();
    if (!premium || *premium <= 0) return;
    for (const Line& line : card.lines()) {
        std::smatch found;
        if (std::regex_match(line.label, found, std::regex("(\\d+(\\.\\d)?) times the premium")))
            expectEqual(faults, line.label, rupeesIn(line.text).value_or(0),
                        nearest(std::stod(found[1]) * *premium));
    }
    // A cover that is all but a whole number of premiums is that number of them.
    if (const auto cover = card.amount("Life cover")) {
        const double times = std::round(*cover / *premium);
        if (times >= 2 && times <= 20 && std::abs(*cover - times * *premium) < 0.001 * *premium)
            expectEqual(faults, "Life cover", *cover, times * *premium);
    }
}

// Figures at the assumed rates are what is guaranteed, and what the fund or the bonuses add at that rate.
void checkReceivedInAll(const Quote& quote, const Card& card, Faults& faults) {
    const auto inAll = card.amount("Guaranteed in all");
    if (!inAll || quote.figures.size() < 2) return;
    for (const Figure& figure : quote.figures) {
        std::smatch found;
        if (!std::regex_search(figure.note, found, std::regex("^at (\\d+%) a year"))) continue;
        for (const char* upside : {"Fund at ", "Bonus at "}) {
            if (const auto added = card.amount(upside + found.str(1) + ", not guaranteed"))
                expectEqual(faults, "Received at " + found.str(1), nearest(figure.amount), *inAll + *added);
        }
    }
}

// A year's payments are so many of the one that is shown, in the headline or on a line.
void checkPayments(const Card& card, Faults& faults) {
    const auto inAYear = card.amount("Paid in a year");
    if (!inAYear) return;
    if (!card.headsWithPremium() && paymentsInAYear(card.caption()) > 1)
        expectEqual(faults, "Paid in a year", *inAYear, card.headline() * paymentsInAYear(card.caption()));
    for (const Line& line : card.lines()) {
        if (paymentsInAYear(line.label) > 1)
            expectEqual(faults, "Paid in a year", *inAYear,
                        rupeesIn(line.text).value_or(0) * paymentsInAYear(line.label));
    }
}

// A column as the table shows it, in whole rupees.
std::vector<double> shown(const Column& column) {
    std::vector<double> values;
    for (const double value : column.values) values.push_back(nearest(value));
    return values;
}

const Column* columnOf(const Illustration& illustration, const std::string& title) {
    const auto found = std::ranges::find(illustration.columns, title, &Column::title);
    return found == illustration.columns.end() ? nullptr : &*found;
}

// Each row of a running total adds that year's amounts to the row before.
void expectRunning(Faults& faults, const std::string& what, const std::vector<double>& totals,
                   const std::vector<double>& yearly) {
    faults.checked.insert(what);
    double sum = 0;
    for (std::size_t year = 0; year < totals.size(); ++year) {
        sum += year < yearly.size() ? yearly[year] : 0;
        if (totals[year] != sum) {
            return expectEqual(faults, what + " in year " + std::to_string(year + 1), totals[year], sum);
        }
    }
}

// Each year of a column, as shown, is the one worked out.
void expectRows(Faults& faults, const std::string& what, const std::vector<double>& rows,
                const std::vector<double>& workedOut) {
    faults.checked.insert(what);
    for (std::size_t year = 0; year < rows.size() && year < workedOut.size(); ++year) {
        if (rows[year] != workedOut[year]) {
            return expectEqual(faults, what + " in year " + std::to_string(year + 1), rows[year],
                               workedOut[year]);
        }
    }
}

// Where the policy's value is what a death pays, it is, in the last year of cover, what the policy pays a
// survivor at the end of it. So the two, or the lump sum of that year beside the income, are one figure or
// far apart: within a thousandth of each other, they are a slip of rounding.
void checkLastCover(const Card& card, const Illustration& illustration, Faults& faults) {
    const Column* onDeath = columnOf(illustration, "On death");
    const Column* paid = columnOf(illustration, "Paid to you");
    if (!onDeath || !paid) return;
    const std::vector<double> deaths = shown(*onDeath);
    const auto covered =
        std::ranges::find_if(deaths.rbegin(), deaths.rend(), [](double death) { return death > 0; });
    if (covered == deaths.rend()) return;
    const auto year = static_cast<std::size_t>(deaths.rend() - covered) - 1;
    if (year >= paid->values.size()) return;
    faults.checked.insert("Death in the last year");
    std::vector<double> payouts = {nearest(paid->values[year])};
    if (const auto income = incomeOf(card)) payouts.push_back(payouts.front() - income->first);
    for (const double payout : payouts) {
        if (payout > 0 && *covered != payout && std::abs(*covered - payout) <= payout / 1000)
            expectEqual(faults, "On death in year " + std::to_string(year + 1), *covered, payout);
    }
}

// A share that stands in a text after these words, as "taxed at 30%" gives 0.3.
std::optional<double> shareAfter(const std::string& text, const std::string& words) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(words + " (\\d+(\\.\\d+)?)%"))) return std::nullopt;
    return std::stod(found[1]) / 100;
}

// After tax, each year's bonus of the plan's own illustration is kept less the tax that its footnote gives,
// and deposited; each year the deposit earns simple interest on the bonuses kept before it, taxed likewise.
// What is received in all at a rate is the maturity sum, the bonuses and the interest shown at that rate.
void checkAfterTax(const Illustration& plan, const Illustration& afterTax, Faults& faults) {
    const double kept = 1 - shareAfter(afterTax.footnote, "taxed at").value_or(notANumber);
    const double interestRate = shareAfter(afterTax.footnote, "deposited until maturity at").value_or(0);
    const Column* maturity = columnOf(afterTax, "At maturity");
    for (const Figure& figure : afterTax.figures) {
        std::smatch found;
        if (!maturity || !std::regex_search(figure.note, found, std::regex("^at (\\d+%) a year"))) continue;
        const std::string rate = found.str(1);
        const auto atRate = [&](const std::string& title) -> const Column* {
            for (const Column& column : afterTax.columns) {
                if (column.title == title && contains(column.group, rate)) return &column;
            }
            return nullptr;
        };
        const Column* bonus = atRate("Bonus");
        const Column* interest = atRate("Interest");
        const Column* beforeTax = columnOf(plan, "Bonus at " + rate);
        if (!bonus || !interest || !beforeTax) continue;

        std::vector<double> keptBonuses;
        for (const double each : shown(*beforeTax)) keptBonuses.push_back(nearest(each * kept));
        expectRows(faults, "Bonus after tax at " + rate, shown(*bonus), keptBonuses);
        std::vector<double> interests;
        double deposit = 0;
        for (const double each : shown(*bonus)) {
            interests.push_back(nearest(deposit * interestRate * kept));
            deposit += each;
        }
        expectRows(faults, "Interest after tax at " + rate, shown(*interest), interests);
        expectEqual(faults, "Received after tax at " + rate, nearest(figure.amount),
                    sumOf(shown(*maturity)) + sumOf(shown(*bonus)) + sumOf(shown(*interest)));
    }
}

// The illustrations that lie on top of a plan's page, beside its own.
const std::map<std::string, std::function<Illustration()>> furtherIllustrations = {{"QLN", qlnAfterTax}};

// What the customer is covered for, as the card states it, stands on the illustration too: the life cover,
// with what riders or a package add to it, is what a death pays in year 1, and each further cover has a
// column of its own.
void checkCovers(const Card& card, const Illustration& illustration, Faults& faults) {
    std::optional<double> cover = card.amount("Life cover");
    for (const Line& line : card.lines()) {
        if (line.label.starts_with("Life cover with") || line.label.starts_with("With the "))
            cover = card.amount(line.label);
    }
    if (const Column* onDeath = columnOf(illustration, "On death"); onDeath && cover)
        expectEqual(faults, "Cover on death", shown(*onDeath).front(), *cover);
    // A term rider paid at once pays beside the plan, so the cover on death counts it.
    if (card.amount("Term rider cover").value_or(0) > 0) {
        faults.checked.insert("Term rider on death");
        if (!card.amount("Life cover with the term rider"))
            faults.found.insert("the term rider's cover is not in the life cover on death");
    }
    if (const auto disability = card.amount("Proposer's disability cover"); disability && *disability > 0) {
        const Column* column = columnOf(illustration, "Disability");
        faults.checked.insert("Disability cover");
        if (!column || shown(*column).front() < *disability)
            faults.found.insert("the illustration has less disability cover than the proposer's");
    }
    // The funds and their charge, as the card names them.
    for (const char* label : {"Fund charge", "Invested in"}) {
        const Line* line = card.line(label);
        if (!line) continue;
        faults.checked.insert(label);
        const std::string said = line->text == "Your allocation" ? "% in " : line->text;
        if (!contains(illustration.footnote, said))
            faults.found.insert(std::string(label) + " " + line->text + " is not on the illustration");
    }
}

void checkIllustration(const Card& card, const Illustration& illustration, Faults& faults) {
    // The premiums come first, in the columns that belong to no group.
    std::vector<double> premiums;
    for (const Column& column : illustration.columns) {
        if (!column.group.empty() || column.title.ends_with("so far")) break;
        const std::vector<double> values = shown(column);
        premiums.resize(std::max(premiums.size(), values.size()));
        std::ranges::transform(values, premiums, premiums.begin(), std::plus());
    }
    // The first year pays every premium that the card states for a year.
    double firstYear = 0;
    for (const Column& column : illustration.columns) {
        if (contains(column.title, "remium") && column.group.empty() && !column.values.empty())
            firstYear += nearest(column.values.front());
    }
    const auto yearOne =
        card.amount("Both premiums together") ? card.amount("Both premiums together") : card.premium();
    if (yearOne && card.headsWithPremium())
        expectEqual(faults, "Illustrated premium of year 1", firstYear, *yearOne);
    checkCovers(card, illustration, faults);
    const auto allPremiums = card.amount("Total premiums");
    if (allPremiums) expectEqual(faults, "Illustrated premiums", sumOf(premiums), *allPremiums);
    if (const Column* paid = columnOf(illustration, "Paid so far")) {
        expectRunning(faults, "Paid so far", shown(*paid), premiums);
        if (allPremiums) expectEqual(faults, "Last paid so far", shown(*paid).back(), *allPremiums);
    }

    if (const Column* payouts = columnOf(illustration, "Paid to you")) {
        for (const char* label : {"Guaranteed in all", "In all, if living to the end"}) {
            if (const auto inAll = card.amount(label))
                expectEqual(faults, "Illustrated payouts", sumOf(shown(*payouts)), *inAll);
        }
        if (const Column* received = columnOf(illustration, "Received so far"))
            expectRunning(faults, "Received so far", shown(*received), shown(*payouts));
    }
    for (const Column& column : illustration.columns) {
        if (!column.title.starts_with("Bonus at ")) continue;
        if (const auto bonus = card.amount(column.title + ", not guaranteed"))
            expectEqual(faults, "Illustrated " + column.title, sumOf(shown(column)), *bonus);
    }
}

Faults faultsOf(Adviser& adviser) {
    Faults faults;
    const Quote& quote = adviser.quote();
    if (quote.figures.empty()) return faults;
    const Card card(quote);
    checkGuaranteed(card, faults);
    checkPremiums(card, faults);
    checkPremiumWithRiders(card, faults);
    checkMultiples(card, faults);
    checkPayments(card, faults);
    checkReceivedInAll(quote, card, faults);
    if (!quote.illustration) return faults;
    const Illustration illustration = quote.illustration();
    checkIllustration(card, illustration, faults);
    checkLastCover(card, illustration, faults);
    if (const auto further = furtherIllustrations.find(adviser.page()); further != furtherIllustrations.end())
        checkAfterTax(illustration, further->second(), faults);
    return faults;
}

// What a page's cards must be checked for, so that a renamed line cannot turn a check off unseen: the least
// number of cards, at opening and after each input, on which some sum is checked, and the sums that are
// checked on at least one of them.
struct Expected {
    int cards;
    std::set<std::string> checks;
};

// A term plan's card totals its premiums, which the illustration pays year by year, and splits them
// into the base plan's and the riders'.
const std::set<std::string> coverPlan = {
    "Base premium and riders", "Cover on death",   "Illustrated premium of year 1",
    "Illustrated premiums",    "Last paid so far", "Paid so far",
    "Total premiums"};

const std::map<std::string, Expected> expected = {
    {"HLV", {0, {}}},
    {"ProtectionNeed", {0, {}}},
    {"IncomeGoal", {12, {"Saved in all"}}},
    {"QN", {15, coverPlan}},
    {"QNP", {15, coverPlan}},
    {"KVT", {13, coverPlan}},
    {"KVT_Wellness", {13, coverPlan}},
    {"KVT_WholeLife", {16, coverPlan}},
    {"KVT_POS", {18, coverPlan}},
    {"HMW", {12, {"Illustrated premiums", "Last paid so far", "Paid so far", "Total premiums"}}},
    {"DLV", {13, coverPlan}},
    {"DLVS", {14, {"Illustrated premiums", "Last paid so far", "Paid so far", "Total premiums"}}},
    {"eXW", {14, coverPlan}},
    {"QD", {15, coverPlan}},
    {"BHQ", {12, {"Illustrated premiums", "Last paid so far", "Paid so far", "Total premiums"}}},
    {"BHQP", {14, {"Illustrated premiums", "Last paid so far", "Paid so far"}}},
    {"Rapt", {13, {"Base premium and riders", "Illustrated premiums", "Last paid so far", "Paid so far"}}},
    {"Recommendation",
     {14,
      {"Both premiums together", "Cover on death", "Illustrated premium of year 1", "Illustrated premiums",
       "Last paid so far", "Paid so far", "Total premiums"}}},
    {"KelvaTovraSup04", {20, {"Premium with riders"}}},
    {"LQM",
     {22,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far", "Total premiums"}}},
    {"HTP",
     {29,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far"}}},
    {"AMB",
     {15,
      {"Term rider on death", "Death in the last year", "Guaranteed in all", "Illustrated payouts",
       "Illustrated premiums", "Life cover", "Received so far", "Total premiums"}}},
    {"TDWL",
     {11,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far"}}},
    {"STMK",
     {23,
      {"Term rider on death", "Death in the last year", "Illustrated premiums", "Life cover",
       "Received so far", "Total premiums"}}},
    {"Tessel",
     {9,
      {"Death in the last year", "Illustrated premiums", "Life cover", "Received so far", "Total premiums"}}},
    {"HT",
     {24,
      {"Term rider on death", "Death in the last year", "Guaranteed in all", "Illustrated payouts",
       "Illustrated premiums", "Life cover", "Received so far", "Total premiums"}}},
    {"HTS",
     {18,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far"}}},
    {"OSK",
     {14,
      {"Death in the last year", "Guaranteed in all", "Illustrated Bonus at 4%", "Illustrated Bonus at 8%",
       "Illustrated payouts", "Illustrated premiums", "Life cover", "Total premiums"}}},
    {"ORS",
     {9,
      {"Death in the last year", "Guaranteed in all", "Illustrated Bonus at 4%", "Illustrated Bonus at 8%",
       "Illustrated payouts", "Illustrated premiums", "Life cover", "Total premiums"}}},
    {"PLM",
     {18,
      {"Death in the last year", "Illustrated Bonus at 4%", "Illustrated Bonus at 8%", "Illustrated premiums",
       "Life cover"}}},
    {"QLN",
     {11,
      {"Bonus after tax at 4%", "Bonus after tax at 8%", "Death in the last year", "Illustrated Bonus at 4%",
       "Illustrated Bonus at 8%", "Illustrated premiums", "Interest after tax at 4%",
       "Interest after tax at 8%", "Life cover", "Received after tax at 4%", "Received after tax at 8%"}}},
    {"LQM_POS",
     {9,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far", "Total premiums"}}},
    {"STMK_POS",
     {10,
      {"Death in the last year", "Illustrated premiums", "Life cover", "Received so far", "Total premiums"}}},
    {"GLM01", {15, {"Death in the last year", "Paid in a year", "Received so far"}}},
    {"NimPen", {12, {"Paid in a year", "Received so far"}}},
    {"HTPen", {19, {"Death in the last year", "Illustrated premiums", "Paid in a year", "Received so far"}}},
    {"HTRR",
     {19,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Life cover", "Received so far"}}},
    {"STMK_WLI",
     {22,
      {"Death in the last year", "Illustrated premiums", "Paid in a year", "Received so far",
       "Total premiums"}}},
    {"CV",
     {17,
      {"10.0 times the premium", "2.0 times the premium", "7.0 times the premium", "Fund charge",
       "Illustrated premiums", "Invested in", "Life cover"}}},
    {"BT", {15, {"Fund charge", "Illustrated premiums", "Invested in", "Life cover"}}},
    {"CL", {19, {"Fund charge", "Illustrated premiums", "Invested in", "Life cover"}}},
    {"BD", {18, {"Fund charge", "Illustrated premiums", "Invested in", "Life cover"}}},
    {"FundAllocation", {3, {"10.0 times the premium", "Fund charge", "Illustrated premiums", "Life cover"}}},
    {"MV",
     {36,
      {"Annual premium by member", "Annual premium by plan and riders", "Base premium and riders",
       "Disability cover", "Illustrated premium of year 1", "Illustrated premiums", "Last paid so far",
       "Paid so far"}}},
    {"WQS", {14, {"Illustrated premiums", "Last paid so far", "Paid so far", "Total premiums"}}},
    {"ZYS",
     {70, {"Death in the last year", "Illustrated payouts", "Illustrated premiums", "Received so far"}}},
    {"WVS",
     {12,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Received so far"}}},
    {"TRN",
     {12,
      {"Death in the last year", "Illustrated payouts", "Illustrated premiums", "Received at 4%",
       "Received at 8%"}}},
    {"FNW",
     {8,
      {"Death in the last year", "Guaranteed in all", "Illustrated Bonus at 4%", "Illustrated Bonus at 8%",
       "Illustrated payouts", "Illustrated premiums"}}},
    {"PXS",
     {8,
      {"Death in the last year", "Illustrated payouts", "Illustrated premiums", "Received at 4%",
       "Received at 8%"}}},
    {"JKS",
     {8,
      {"Death in the last year", "Guaranteed in all", "Illustrated payouts", "Illustrated premiums",
       "Received so far"}}},
    {"ELR",
     {6, {"Death in the last year", "Illustrated payouts", "Illustrated premiums", "Received so far"}}},
    {"EC00", {0, {}}},
    {"JWT02", {23, {"The premiums"}}},
};

// Checks the card, and adds up how many cards were checked and for what.
void report(Adviser& adviser, const std::string& where, Expected& checked) {
    const Faults faults = faultsOf(adviser);
    for (const std::string& fault : faults.found) ADD_FAILURE() << adviser.page() << where << ": " << fault;
    if (faults.checked.empty()) return;
    ++checked.cards;
    checked.checks.insert(faults.checked.begin(), faults.checked.end());
}

void expectChecked(const std::string& page, const Expected& checked) {
    const auto stated = expected.find(page);
    if (stated == expected.end()) {
        ADD_FAILURE() << page << " states no cards to check; it has " << checked.cards << ", for "
                      << testing::PrintToString(checked.checks);
        return;
    }
    EXPECT_GE(checked.cards, stated->second.cards) << page << ": fewer cards checked than stated";
    for (const std::string& check : stated->second.checks) {
        EXPECT_TRUE(checked.checks.contains(check)) << page << ": no card checked for " << check;
    }
}

// Each tab of the page afresh, once `arrive` has been worked there, with its inputs moved one after another
// but those that `arrive` set.
void walkTabs(const std::string& page, const std::function<void(Adviser&)>& arrive,
              const std::set<std::string>& arrived, Expected& checked) {
    Adviser opened(page);
    arrive(opened);
    for (const std::string& tab : tabsOf(opened)) {
        Adviser adviser(page);
        arrive(adviser);
        for (const std::string& label : labelsOn(adviser, tab)) {
            const auto workable = [&] {
                const Row* row = adviser.row(label);
                return row && row->live();
            };
            if (arrived.contains(label) || !workable()) continue;
            int setting = 0;
            for (const auto& set : settingsOf(adviser, label)) {
                if (!workable()) break;
                set();
                report(adviser, ", after " + label + " #" + std::to_string(++setting), checked);
            }
        }
    }
}

TEST(AddsUp, EveryCardAndIllustrationAtOpeningAndAfterEachInput) {
    for (const Route& route : allRoutes()) {
        if (!route.form || !pageWanted(route.label)) continue;
        Adviser opened(route.label);
        if (opened.quote().caption.empty()) continue;
        Expected checked{};
        report(opened, ", on opening", checked);
        walkTabs(
            route.label, [](Adviser&) {}, {}, checked);
        expectChecked(route.label, checked);
    }
}

// The walk above leaves the last rider of the list in the rider page's rows, and takes no waiver of the
// waiver pop-up, whose lines are no rows. Each rider in turn, on each plan that offers them, is in the total
// as it is on its line, and so is its waiver where the pop-up holds it, taken before the walk.
TEST(AddsUp, TheRiderPageWithEachRiderInItsRows) {
    for (const std::string& plan : plansLeadingTo(riderPageLabel)) {
        if (!pageWanted(plan) && !pageWanted(riderPageLabel)) continue;
        for (const RiderKind& kind : riderKinds()) {
            const auto arrive = [&kind](Adviser& adviser) {
                adviser.click(Page::linkName(riderPageLabel));
                adviser.choose("Rider", titleOf(kind));
                if (!kind.waivesInPopup()) return;
                adviser.click("TabWaiverOfPremium_BTN");
                adviser.click("Waivers_BTN");
                adviser.click("WOP_YN_PopUp_mc." + kind.stem + "_WOP_Sel_mc");
                adviser.click("WOP_YN_PopUp_mc.Close_mc");
            };
            SCOPED_TRACE(plan + ", " + kind.stem);
            if (kind.waivesInPopup()) {
                Adviser adviser(plan);
                arrive(adviser);
                EXPECT_GT(rupeesIn(adviser.line("Waiver of premium")).value_or(0), 0)
                    << "its waiver is taken";
            }
            Expected checked{};
            walkTabs(plan, arrive, {"Rider"}, checked);
            EXPECT_TRUE(checked.checks.contains("Premium with riders")) << plan << ", " << kind.stem;
        }
    }
}

// The rider page lies beside the plan's rows, and a term rider taken there pays on death beside the plan's
// cover for as long as the rider lasts, here 8 years of the policy's, on the term plan and the savings plan.
TEST(AddsUp, WithTheTermRiderForPartOfThePolicyTerm) {
    constexpr int riderTerm = 8;
    struct Plan {
        const char* page;
        const char* back;
        const char* withTheRider;  // the card's line
    };
    for (const auto& [page, back, withTheRider] :
         {Plan{"KVT", "GoTo_KVT_BTN", "With the term rider"},
          {"HTP", "GoTo_HTP_BTN", "Life cover with the term rider"}}) {
        SCOPED_TRACE(page);
        Adviser adviser(page);
        const std::vector<double> without = shown(*columnOf(adviser.quote().illustration(), "On death"));
        adviser.click("GoTo_KelvaTovraSup04_BTN");
        adviser.step("Lump sum", 2);
        adviser.slide("Rider term", riderTerm);
        adviser.click(back);
        const Faults faults = faultsOf(adviser);
        for (const std::string& fault : faults.found) ADD_FAILURE() << fault;
        EXPECT_TRUE(faults.checked.contains("Cover on death"));
        EXPECT_EQ(rupeesIn(adviser.line(withTheRider)), without.front() + 100000);
        const std::vector<double> with = shown(*columnOf(adviser.quote().illustration(), "On death"));
        ASSERT_EQ(with.size(), without.size());
        for (std::size_t year = 0; year < with.size(); ++year)
            EXPECT_EQ(with[year] - without[year], year < riderTerm ? 100000 : 0) << "in year " << year + 1;
    }
}

// The tax and the deposit's interest are entered apart from the plan's rows, and the bonus may accumulate.
TEST(AddsUp, QuillonAfterTheTaxAndInterestEntered) {
    struct Rates {
        const char* tax;
        const char* interest;
        const char* bonus;
    };
    for (const auto& [tax, interest, bonus] : {Rates{"0", "0", "Cash Bonus"},
                                               {"12.5", "7.25", "Cash Bonus"},
                                               {"45", "11", "Cash Bonus"},
                                               {"20", "6", "Accumulated Cash Bonus"}}) {
        Adviser adviser("QLN");
        adviser.click("TabBonus_BTN");
        adviser.choose("Bonus option", bonus);
        adviser.click("TaxAndInterest_BTN");
        adviser.type("Int_Tax_Amt_Change_mc.TaxRate_txt", tax);
        adviser.type("Int_Tax_Amt_Change_mc.InterestRate_txt", interest);
        adviser.click("Int_Tax_Amt_Change_mc.Submit_BTN");
        ASSERT_EQ(adviser.page(), "QLN07BI2");
        adviser.click("Back_BTN");
        const Faults faults = faultsOf(adviser);
        for (const std::string& fault : faults.found) ADD_FAILURE() << "taxed at " << tax << "%: " << fault;
        EXPECT_TRUE(faults.checked.contains("Received after tax at 8%")) << "taxed at " << tax << "%";
    }
}

}  // namespace
}  // namespace kavozel
