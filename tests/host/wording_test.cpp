#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "headless/offscreen.hpp"
#include "host/kit/choice_row.hpp"
#include "host/kit/wording.hpp"
#include "support/adviser.hpp"
#include "support/limits.hpp"

namespace kavozel {
namespace {

// Every text on show, the open pop-up's included, in painting order.
std::string screenText(Adviser& adviser) {
    std::string text;
    adviser.stage().page().visit([&](const Element& element) {
        if (element.shown() && !element.text.empty()) text += element.text + " | ";
    });
    return text;
}

// The texts in a choice's box, from left to right.
std::vector<const Element*> inBox(Adviser& adviser, std::string_view label) {
    const Rect box = dynamic_cast<ChoiceRow&>(*adviser.row(label)).box().canvasRect();
    std::vector<const Element*> inside;
    adviser.stage().page().visit([&](const Element& element) {
        const Rect place = element.canvasRect();
        const double middle = place.x + place.width / 2;
        if (element.shown() && !element.text.empty() && middle > box.x && middle < box.right() &&
            place.y >= box.y && place.bottom() <= box.bottom())
            inside.push_back(&element);
    });
    std::ranges::sort(inside, {}, [](const Element* element) { return element->canvasRect().x; });
    return inside;
}

// What the adviser reads in a choice's box.
std::string boxText(Adviser& adviser, std::string_view label) {
    std::string text;
    for (const Element* element : inBox(adviser, label)) text += (text.empty() ? "" : " ") + element->text;
    return text;
}

// The note beneath the headline, such as its term.
std::string headlineNote(Adviser& adviser) { return adviser.quote().figures.at(0).note; }

// A line of the result, as "label: text".
auto lineOf(std::string label) {
    return [label](Adviser& adviser) { return label + ": " + adviser.line(label); };
}

// The message line on which a page says why a choice has changed.
std::string notice(Adviser& adviser) { return adviser.text("errorMsg_txt"); }

// Chooses each option in turn, then takes the entry age to the one given.
auto choosingThenAt(std::vector<std::pair<std::string, std::string>> choices, double age) {
    return [choices, age](Adviser& adviser) {
        for (const auto& [row, option] : choices) adviser.choose(row, option);
        adviser.slide("Entry age", age);
    };
}

void pickHalvenor(Adviser& adviser) {
    adviser.click("ChooseProduct_BTN");
    adviser.click("PopUpECProducts_mc.HTP_MC");
}

// One wording of the host's own: the page, how the adviser gets to the text, what must be read there, and
// the earlier wording that must not be; in the agency's channel unless another is named.
struct Wording {
    std::string page;
    std::string where;
    std::function<void(Adviser&)> reach;
    std::function<std::string(Adviser&)> read = screenText;
    std::string shows;
    std::string never;
    const char* channel = "Agency";
};

const std::vector<Wording> wordings = {
    {.page = "QD",
     .where = "the riders of the packages",
     .reach = [](Adviser& adviser) { adviser.click("AboutRiderPackage_BTN"); },
     .shows = "Critical illness (VXR)",
     .never = "Critical illness (VX)"},
    {.page = "JKS", .where = "the result", .shows = "Of it, term cover", .never = "Of it term cover"},
    {.page = "WVS",
     .where = "the result with a legacy",
     .reach = [](Adviser& adviser) { adviser.choose("Leave a legacy", "Yes"); },
     .shows = "Of it, legacy cover",
     .never = "Of it as a legacy"},
    {.page = "TDWL",
     .where = "the result with a rider",
     .reach = [](Adviser& adviser) { adviser.choose("Rider", "WOPP **"); },
     .shows = "Of it, rider premium",
     .never = "Of it for riders"},
    {.page = "EC00",
     .where = "a product with riders, before any rider premium",
     .reach = pickHalvenor,
     .shows = "Halvenor",
     .never = "Rider premiums count towards the points only once they are saved."},
    {.page = "EC00",
     .where = "a rider premium saved",
     .reach =
         [](Adviser& adviser) {
             pickHalvenor(adviser);
             adviser.click("RiderPremiums_BTN");
             adviser.type("TotalRiderPrem_MC.ADB_txt", "2000");
             adviser.click("TotalRiderPrem_MC.EC_Save_mc");
         },
     .shows = "Rider premiums count towards the points only once they are saved."},
    {.page = "EC00",
     .where = "the most that the premium takes",
     .reach = [](Adviser& adviser) { adviser.type("Premium_txt", "9999999999"); },
     .shows = "₹ 99.99 crore",
     .never = "₹ 100 crore"},
    {.page = "EC00", .where = "the result's term", .shows = "Premium-paying term", .never = "Paying term"},
    {.page = "EC00",
     .where = "the footnote",
     .shows = "by the premium-paying term",
     .never = "by the paying term"},
    {.page = "WVS", .where = "the term's row", .shows = "Premium-paying term", .never = "Pay for"},
    {.page = "FNW", .where = "the fixed term's row", .shows = "Premium-paying term", .never = "Pay for"},
    {.page = "ORS",
     .where = "the key features",
     .read = [](Adviser& adviser) { return popupText(adviser); },
     .shows = "a year after the premium-paying term",
     .never = "after the paying term"},
    {.page = "CV", .where = "the result", .shows = "10.0 times the premium", .never = "10 times the premium"},
    {.page = "Rapt",
     .where = "the package's box",
     .read = [](Adviser& adviser) { return boxText(adviser, "Package"); },
     .shows = "₹ 50,00,000"},
    {.page = "Recommendation",
     .where = "the package's box",
     .read = [](Adviser& adviser) { return boxText(adviser, "Rapid Protect package"); },
     .shows = "₹ 25,00,000"},
    // Texts of two terms, ages or figures, each on a case where the two differ, so that one written for the
    // other shows. The pages open at 35, most of them paying for 10 years of a longer term.
    {.page = "KVT",
     .where = "the income's start at 60, beside the entry age",
     .reach = [](Adviser& adviser) { adviser.choose("Plan option", "Life Income Option"); },
     .shows = "Income from age 60"},
    {.page = "BHQP",
     .where = "the cover's term of 30, beside a paying term of 10",
     .read = headlineNote,
     .shows = "for 30 years"},
    {.page = "STMK",
     .where = "the maturity after a term of 15, beside a paying term of 10",
     .read = headlineNote,
     .shows = "after 15 years"},
    {.page = "CV",
     .where = "the fund's term of 20, beside a paying term of 10",
     .shows = "Fund value after 20 years"},
    {.page = "CV",
     .where = "the age at maturity, after the term of 20",
     .read = lineOf("Matures at"),
     .shows = "Matures at: age 55"},
    {.page = "CV",
     .where = "a single premium for a term of 10",
     .reach = [](Adviser& adviser) { adviser.choose("Payment option", "Single Pay"); },
     .read = lineOf("Single premium"),
     .shows = "Single premium: ₹ 1,00,000"},
    {.page = "CV",
     .where = "the illustration's first years, of 20",
     .reach = [](Adviser& adviser) { adviser.click("GoTo_Illustration_BTN"); },
     .shows = "Years 1 to 13 of 20, in rupees"},
    {.page = "CV",
     .where = "the footnote's two assumed rates",
     .reach = [](Adviser& adviser) { adviser.click("GoTo_Illustration_BTN"); },
     .shows = "4% and 8% are assumptions"},
    {.page = "JWT02",
     .where = "a single premium for 20 years of cover",
     .read = headlineNote,
     .shows = "paid once, for 20 years of cover"},
    {.page = "MV",
     .where = "a spouse who pays for 50 years of the proposer's 70",
     .reach =
         [](Adviser& adviser) {
             adviser.slide("Proposer's age", 30);
             adviser.slide("Premium-paying term", 70);
             adviser.click("TabSpouse_BTN");
             adviser.choose("Insured", "Yes");
             adviser.slide("Age", 50);
         },
     .shows = "Spouse, for 50 years"},
    {.page = "PXS",
     .where = "the payout's term of 15, beside a paying term of 5",
     .shows = "Received in all, over 15 years"},
    {.page = "WVS",
     .where = "the capital's year 30, beside a paying term of 10",
     .shows = "Capital, in year 30"},
    {.page = "FNW",
     .where = "the lump sum's year 20, beside an income from year 13",
     .shows = "Lump sum, in year 20"},
    {.page = "HTS",
     .where = "an income on a special date, for 25 years from year 1",
     .reach =
         [](Adviser& adviser) {
             adviser.click("TabIncome_BTN");
             adviser.choose("Paid on", "Special date");
         },
     .read = headlineNote,
     .shows = "for 25 years, every 15 June"},
    {.page = "ProtectionNeed",
     .where = "the years of expenses, from 35 to the cover age of 70",
     .shows = "Expenses for 35 years"},
    {.page = "ProtectionNeed",
     .where = "the loan of 20 lakh, beside a cover of 10 lakh",
     .read = lineOf("Plus the loan"),
     .shows = "Plus the loan: ₹ 20,00,000"},
    {.page = "ProtectionNeed",
     .where = "the cover held of 10 lakh, beside a loan of 20 lakh",
     .read = lineOf("Less the cover held"),
     .shows = "Less the cover held: ₹ 10,00,000"},
    {.page = "TDWL",
     .where = "the waiver's proposer at 45, beside the life assured at 35",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Rider", "WOPP **");
             adviser.slide("Proposer's age", 45);
         },
     .read = lineOf("Waiver on"),
     .shows = "Waiver on: the proposer, age 45"},
    // It opens on a single premium.
    {.page = "STMK_WLI",
     .where = "the life cover of a single premium, for a term of 5",
     .shows = "Life cover for 5 years"},
    {.page = "STMK_WLI",
     .where = "the commutation age of 80, beside the entry age of 60",
     .shows = "Commuted at age 80"},
    {.page = "KVT",
     .where = "the disclaimer's two assumed rates",
     .read = [](Adviser& adviser) { return popupText(adviser, "Disclaimer"); },
     .shows = "Amounts at 4% and 8% rest on those assumed returns"},
    {.page = "Master04",
     .where = "Halvenor's shortest and longest incomes",
     .shows = "for 20 to 40 years after the term"},
    {.page = "POS",
     .where = "Velquor's youngest and oldest entry ages",
     .shows = "on fixed terms, for ages 3 to 50."},
    {.page = "Master04",
     .where = "Ambrette's two incomes",
     .shows = "A guaranteed income for 10 or 15 years."},
    {.page = "Master04",
     .where = "Oskirin Amber's two cover ages",
     .shows = "cash bonuses up to age 85 or 100."},
    {.page = "FNW",
     .where = "the key features' paying term of 12, beside a lump sum after 20",
     .read = [](Adviser& adviser) { return popupText(adviser); },
     .shows = "a year or more, paid for 12 years."},
    {.page = "KVT",
     .where = "the total income, beside the first year's",
     .reach = [](Adviser& adviser) { adviser.choose("Plan option", "Life Income Option"); },
     .read = lineOf("Total income"),
     .shows = "Total income: ₹ 13,50,000"},
    // 1 crore on a home loan at 8.5% over 25 years, as much as is owed in its last year.
    {.page = "KVT",
     .where = "the cover in the last year, not the first",
     .reach = [](Adviser& adviser) { adviser.choose("Plan option", "Credit Protect Option"); },
     .read = lineOf("Cover in the last year"),
     .shows = "Cover in the last year: ₹ 9,00,569"},
    // 25 lakh at 8.5% over 20 years.
    {.page = "JWT02",
     .where = "the loan owed in year 20, not in year 1",
     .read = lineOf("Loan owed in year 20"),
     .shows = "Loan owed in year 20: ₹ 2,43,482"},
    {.page = "MV",
     .where = "the hospital cash a day, beside its sum for 30 days",
     .reach = [](Adviser& adviser) { adviser.step("Hospital cash", 1); },
     .read =
         [](Adviser& adviser) {
             adviser.click("TabProposer_BTN");
             return adviser.unitShown("Hospital cash") + " / " + adviser.unitShown("Days a year");
         },
     .shows = "₹ 2,500 a day / up to ₹ 75,000"},
    {.page = "BT",
     .where = "five funds' shares, beside how many are not named",
     .reach =
         [](Adviser& adviser) {
             adviser.click("TabFunds_BTN");
             adviser.choose("Invest in", "An allocation over several funds");
             adviser.click("ChangeAllocation_BTN");
             for (const char* fund : {"Birch", "Holly", "Spruce", "Willow", "Cedar"}) adviser.slide(fund, 20);
             adviser.click("Back_BTN");
         },
     .read = [](Adviser& adviser) { return adviser.text("Shares_txt"); },
     .shows = "Birch 20%, Cedar 20%, Holly 20% and 2 more funds"},
    {.page = "CV",
     .where = "the illustration's later years, each beside its age",
     .reach =
         [](Adviser& adviser) {
             adviser.click("GoTo_Illustration_BTN");
             adviser.click("Later_BTN");
         },
     .shows = " | 14 | 49 | "},
    {.page = "CV",
     .where = "the illustration's later years, of 20",
     .reach =
         [](Adviser& adviser) {
             adviser.click("GoTo_Illustration_BTN");
             adviser.click("Later_BTN");
         },
     .shows = "Years 14 to 20 of 20, in rupees"},
    {.page = "MV",
     .where = "the least and the largest out-patient allowance",
     .read = [](Adviser& adviser) { return popupText(adviser); },
     .shows = "A yearly allowance of ₹ 2,500 to ₹ 20,000"},
    {.page = "PLM",
     .where = "the guaranteed rate, beside the two rates of the bonuses",
     .read = [](Adviser& adviser) { return popupText(adviser); },
     .shows = "The guarantee rests on 3% a year. A bonus is what earning 4% or 8% would add."},
    {.page = "HT",
     .where = "the term rider's least and largest sums",
     .read = [](Adviser& adviser) { return popupText(adviser); },
     .shows = "at least ₹ 5 lakh, and no more than the life cover or ₹ 1 crore."},
    {.page = "HLV",
     .where = "the sum assured held, beside the further cover needed",
     .read = lineOf("Sum assured held"),
     .shows = "Sum assured held: ₹ 10,00,000"},
    // Why a choice now holds another option: an age, or a choice above it, no longer allows the one held.
    // Where one change takes two options away, both are said.
    {.page = "QN",
     .where = "an age past 65, which takes Option 3 and 10 Pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Plan option", "Option 3");
             adviser.click("AgeBand_BTN");
             adviser.slide("Entry age", 66);
         },
     .read = notice,
     .shows = "Option 3 is for entry ages up to 65, so the plan option is now Option 1. 10 Pay is for entry "
              "ages up to 65, so the premium-paying term is now 5 Pay."},
    {.page = "QN",
     .where = "an age past 50, which takes paying until 60 away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Premium-paying term", "Pay till Age 60");
             adviser.click("AgeBand_BTN");
         },
     .read = notice,
     .shows = "Pay till Age 60 is for entry ages up to 50, so the premium-paying term is now 10 Pay."},
    {.page = "QN",
     .where = "Option 3, which takes regular pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Premium-paying term", "Regular");
             adviser.choose("Plan option", "Option 3");
         },
     .read = notice,
     .shows = "Option 3 is paid for 5, 10 or 12 years, so the premium-paying term is now 10 Pay."},
    {.page = "QNP",
     .where = "an age past 65, which takes 12 Pay away",
     .reach = choosingThenAt({{"Premium-paying term", "12 Pay"}}, 66),
     .read = notice,
     .shows = "12 Pay is for entry ages up to 65, so the premium-paying term is now 5 Pay."},
    {.page = "DLV",
     .where = "an age past 50, which takes regular pay away",
     .reach = choosingThenAt({{"Premium-paying term", "Regular Pay"}}, 51),
     .read = notice,
     .shows = "Regular Pay is for entry ages up to 50, so the premium-paying term is now 10 Pay."},
    {.page = "DLV",
     .where = "an age past 55, which takes paying until 60 away",
     .reach = choosingThenAt({{"Premium-paying term", "Pay till Age 60"}}, 56),
     .read = notice,
     .shows = "Pay till Age 60 is for entry ages up to 55, so the premium-paying term is now 10 Pay."},
    {.page = "KVT",
     .where = "an age past 65, which takes the income and its paying term away",
     .reach = choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "10 Pay"}}, 70),
     .read = notice,
     .shows =
         "Life Income Option is for entry ages up to 55, so the plan option is now Life Option. After age "
         "65, premiums are paid for 5 years or throughout, so the premium-paying term is now 5 Pay."},
    {.page = "KVT",
     .where = "an age past 65, which takes the loan cover away",
     .reach = choosingThenAt({{"Plan option", "Credit Protect Option"}}, 66),
     .read = notice,
     .shows = "Credit Protect Option is for entry ages up to 65, so the plan option is now Life Option."},
    {.page = "KVT",
     .where = "the income, which takes regular pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Premium-paying term", "Regular Pay");
             adviser.choose("Plan option", "Life Income Option");
         },
     .read = notice,
     .shows =
         "The Life Income Option is paid for 5 to 15 years, or until age 60, so the premium-paying term is "
         "now 10 Pay."},
    {.page = "KVT",
     .where = "an age past 50 under the income, which leaves its two shortest terms",
     .reach = choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "12 Pay"}}, 51),
     .read = notice,
     .shows =
         "After age 50, the Life Income Option is paid for 5 or 10 years, so the premium-paying term is now "
         "10 years."},
    {.page = "KVT",
     .where = "an age of 50, at which paying until 60 would end after the latest income start",
     .reach =
         [](Adviser& adviser) {
             choosingThenAt({{"Plan option", "Life Income Option"}}, 49)(adviser);
             adviser.choose("Premium-paying term", "Pay til 60");
             adviser.slide("Entry age", 50);
         },
     .read = notice,
     .shows =
         "Pay til 60 takes at least 16 years of premiums, which must end by age 65, so the premium-paying "
         "term is now 10 Pay."},
    // Its 10 years are the same paying term under another name, so only the plan option is said to go.
    {.page = "KVT",
     .where = "an age past 55, which takes the income away from a term of 10 years",
     .reach =
         [](Adviser& adviser) {
             choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "10 Pay"}},
                            52)(adviser);
             adviser.slide("Entry age", 56);
         },
     .read = notice,
     .shows = "Life Income Option is for entry ages up to 55, so the plan option is now Life Option.",
     .never = "premium-paying term"},
    {.page = "KVT_WholeLife",
     .where = "an age past 55, which takes paying until 60 away",
     .reach = choosingThenAt({}, 56),
     .read = notice,
     .shows = "Pay till Age 60 is for entry ages up to 55, so the premium-paying term is now 5 Pay."},
    {.page = "HMW",
     .where = "an age of 60, which leaves no room for the cover to outlast 10 years of premiums",
     .reach = choosingThenAt({{"Premium-paying term", "10"}}, 60),
     .read = notice,
     .shows = "Paying for 10 years needs cover beyond age 70, so the premium-paying term is now 5 years."},
    {.page = "ORS",
     .where = "an infant's age, which takes the 15-year terms away",
     .reach = choosingThenAt({{"Paying and policy term", "PPT 6, PT 15 years"}}, 2),
     .read = notice,
     .shows =
         "PPT 6, PT 15 years is for entry ages 3 to 55, so the paying and policy term is now PPT 8, PT 18 "
         "years."},
    {.page = "ORS",
     .where = "an age past 55, which takes a goal's five-year terms away",
     .reach = choosingThenAt({{"Start from", "A goal"}, {"Horizon", "6 Years, PPT 5, PT 20"}}, 56),
     .read = notice,
     .shows =
         "6 Years, PPT 5, PT 20 is for entry ages up to 55, so the horizon is now 9 Years, PPT 8, PT 18."},
    {.page = "STMK_POS",
     .where = "a child's age, which takes the shortest pair away",
     .reach = choosingThenAt({{"Paying and policy term", "PPT 5, PT 10 years"}}, 17),
     .read = notice,
     .shows =
         "PPT 5, PT 10 years is for entry ages 18 to 50, so the paying and policy term is now PPT 10, PT 20 "
         "years."},
    {.page = "STMK_POS",
     .where = "an age past 55, which takes the longest pair away",
     .reach = choosingThenAt({}, 56),
     .read = notice,
     .shows =
         "PPT 10, PT 20 years is for entry ages up to 55, so the paying and policy term is now PPT 6, PT 12 "
         "years."},
    {.page = "STMK",
     .where = "regular pay at the partner bank, which takes the shorter paying terms away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Premium-paying term", "5");
             adviser.choose("Payment option", "Regular Pay");
         },
     .read = notice,
     .shows = "Regular Pay is paid for 10 or 12 years, so the premium-paying term is now 10 years.",
     .channel = "Lomer Bank"},
    {.page = "LQM",
     .where = "an age at which a goal's policy would end too late",
     .reach =
         choosingThenAt({{"Start from", "A goal"}, {"First income after", "12 Years, PPT 10, PT 21"}}, 60),
     .read = notice,
     .shows = "The policy must end by age 80, so the first income is now after 9 Years, PPT 7, PT 15."},
    {.page = "LQM",
     .where = "an age at which a goal's policy from maturity would end too late",
     .reach = choosingThenAt({{"Start from", "A goal"},
                              {"Plan option", "Income from maturity"},
                              {"Paying and policy term", "PPT 12, PT 25 years"}},
                             60),
     .read = notice,
     .shows = "The policy must end by age 80, so the paying and policy term is now PPT 7, PT 15 years."},
    {.page = "HTP",
     .where = "a child's age, which takes the illness cover away",
     .reach = choosingThenAt({{"Plan option", "Regular Income + Critical Illness"}}, 17),
     .read = notice,
     .shows =
         "Regular Income + Critical Illness is for entry ages from 18, so the plan option is now Regular "
         "Income."},
    {.page = "HTP",
     .where = "the illness cover, which takes single pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Payment option", "Single Pay");
             adviser.choose("Plan option", "Regular Income + Critical Illness");
         },
     .read = notice,
     .shows =
         "Regular Income + Critical Illness is not paid by a single premium, so the payment option is now "
         "Limited Pay."},
    {.page = "HTS",
     .where = "an age past 60, which takes the immediate income away",
     .reach = choosingThenAt({{"Plan variant", "Immediate Income"}}, 61),
     .read = notice,
     .shows =
         "Immediate Income is for entry ages up to 60, so the plan variant is now Deferred Income with ROP."},
    {.page = "HTS",
     .where = "an age past 55, at which the immediate income's longer term would end too late",
     .reach = choosingThenAt({{"Plan variant", "Immediate Income"}, {"Policy term", "30"}}, 56),
     .read = notice,
     .shows = "The policy must end by age 85, so the policy term is now 25 years."},
    {.page = "HTS",
     .where = "the shortest paying term through the bank that sells only the shorter immediate term",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Plan variant", "Immediate Income");
             adviser.choose("Policy term", "30");
             adviser.slide("Premium-paying term", 5);
         },
     .read = notice,
     .shows =
         "Through NRVK Bank, paying for 5 years takes the 25-year term, so the policy term is now 25 years.",
     .channel = "NRVK Bank"},
    {.page = "HTRR",
     .where = "a joint life, which takes the pension on one life away",
     .reach = [](Adviser& adviser) { adviser.choose("Coverage", "Joint Life"); },
     .read = notice,
     .shows = "Solo Pension is on one life, so the policy option is now Duo Pension."},
    {.page = "HTRR",
     .where = "the pension that gives capital back, which takes single pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.click("TabTermsAndPremium_BTN");
             adviser.choose("Payment option", "Single Pay");
             adviser.click("TabLivesAndOptions_BTN");
             adviser.choose("Policy option", "Duo Pension Plus");
         },
     .read = notice,
     .shows = "Duo Pension Plus has no single pay, so the payment option is now Limited Pay."},
    {.page = "STMK_WLI",
     .where = "a single life outside the agency, which takes single pay away",
     .reach =
         [](Adviser& adviser) {
             adviser.choose("Plan option", "Whole Life Income – Joint Life");
             adviser.choose("Premium-paying term", "Single Pay");
             adviser.choose("Plan option", "Whole Life Income – Single Life");
         },
     .read = notice,
     .shows =
         "Whole Life Income – Single Life is paid for 5, 6 or 10 years, so the premium-paying term is now "
         "Five Pay.",
     .channel = "Calder Bank"},
    {.page = "CV",
     .where = "regular pay, which takes the shorter paying terms away",
     .reach = [](Adviser& adviser) { adviser.choose("Payment option", "Regular Pay"); },
     .read = notice,
     .shows = "Regular Pay is paid throughout a term of 15 or 20 years, so the premium-paying term is now 15 "
              "Pay."},
    {.page = "HTPen",
     .where = "an age under 45, which takes the immediate annuity away",
     .reach = choosingThenAt({{"Annuity type", "Immediate Life Annuity"}}, 44),
     .read = notice,
     .shows = "Immediate Life Annuity is for entry ages from 45, so the annuity type is now Deferred Life "
              "Annuity (GA-I) with ROP."},
    {.page = "TDWL",
     .where = "an age past 50, which takes the shortest term away",
     .reach = choosingThenAt({{"Paying and policy term", "5 years"}}, 51),
     .read = notice,
     .shows = "The 5-year term is for entry ages up to 50, so the paying and policy term is now 12 years."},
    {.page = "HT",
     .where = "a child's age, which takes a goal's longer pairs away",
     .reach = choosingThenAt({{"Start from", "A goal"}}, 8),
     .read = notice,
     .shows =
         "PPT 10, PT 20 is not on offer for a goal at age 8, so the paying and policy term is now PPT 5, "
         "PT 11."},
    // The option's own refusal says why, so nothing else does.
    {.page = "HT",
     .where = "an age past 60 through an agent, which refuses a goal's 20-year term",
     .reach =
         [](Adviser& adviser) {
             choosingThenAt({{"Start from", "A goal"}}, 55)(adviser);
             adviser.choose("Paying and policy term", "PPT 10, PT 20");
             adviser.slide("Entry age", 61);
         },
     .read = [](Adviser& adviser) { return notice(adviser) + " | " + adviser.text("ErrorMsg_Text"); },
     .shows = "Policy Term 20 cannot be selected for<br>age 61 years",
     .never = "not on offer"},
};

TEST(Wording, EachTextReadsAsTheHostNowWritesIt) {
    for (const Wording& wording : wordings) {
        SCOPED_TRACE(wording.page + ", " + wording.where);
        Adviser adviser(wording.page, wording.channel);
        if (wording.reach) {
            // Read before the step too, so that the step is what brings the text.
            EXPECT_EQ(wording.read(adviser).find(wording.shows), std::string::npos) << "before the step";
            wording.reach(adviser);
        }
        const std::string text = wording.read(adviser);
        EXPECT_NE(text.find(wording.shows), std::string::npos) << text;
        EXPECT_TRUE(wording.never.empty() || text.find(wording.never) == std::string::npos) << text;
    }
}

// A percentage is written "100%" everywhere, so a slider's sign stands against its figure.
TEST(Wording, APercentSignStandsAgainstItsFigure) {
    Adviser adviser("FundAllocation");
    const Rect figure = adviser.find("Cedar_Fund_txt").canvasRect();
    // The first sign to the right of the figure, on its line.
    std::vector<double> signs;
    adviser.stage().page().visit([&](const Element& element) {
        const Rect place = element.canvasRect();
        if (element.shown() && element.text == "%" && place.x >= figure.x && place.y < figure.bottom() &&
            place.bottom() > figure.y)
            signs.push_back(place.x);
    });
    ASSERT_FALSE(signs.empty());
    EXPECT_LE(std::ranges::min(signs) - figure.right(), 1);
}

// A package's box reads as its list does, "₹ 50,00,000": its sign a space from its figure, as the two
// stand in one text.
TEST(Wording, ARupeeSignStandsASpaceFromItsFigure) {
    for (const auto& [page, label] :
         {std::pair{"Rapt", "Package"}, {"Recommendation", "Rapid Protect package"}}) {
        SCOPED_TRACE(page);
        Adviser adviser(page);
        const std::vector<const Element*> texts = inBox(adviser, label);
        ASSERT_EQ(texts.size(), 2);
        const Element& sign = *texts.front();
        const Element& figure = *texts.back();
        ASSERT_EQ(sign.text, "₹");
        Typesetter& typesetter = offscreenPainter().typesetter();
        const auto width = [&typesetter, &figure](const std::string& text) {
            return typesetter.set(text, *figure.style, {0, 0, 1000, 40}).extent.width;
        };
        const auto left = [&typesetter](const Element& element) {
            const Rect place = element.canvasRect();
            return place.x + typesetter.set(element.text, *element.style, place).extent.x;
        };
        const double inOneText = width("₹ " + figure.text) - width(figure.text);
        EXPECT_NEAR(left(figure) - left(sign), inOneText, 0.5) << figure.text;
    }
}

// Texts that the host writes of its own, as the customer reads them, after the adviser's picks.
TEST(Wording, TheHostWritesWhatTheAdviserPicked) {
    struct Said {
        const char* channel;  // as picked from the list
        const char* element;
        const char* text;
    };
    // The chip names the channel as the list did, where the record stores another value.
    const Said cases[] = {{"Grandmoor Bank of India", "Channel_chip", "Channel: Grandmoor Bank of India"},
                          {"ZAR", "Channel_chip", "Channel: ZAR"},
                          {"Harwick Union Bank", "Channel_chip", "Channel: Harwick Union Bank"},
                          {"Agency", "Channel_chip", "Channel: Agency"}};
    for (const Said& said : cases) {
        Adviser adviser("Home", "");
        adviser.choose("Your selling channel", said.channel);
        adviser.click("GoTo_Master02_BTN");
        EXPECT_EQ(adviser.text(said.element), said.text) << said.channel;
    }
}

// A text that states a table's terms lists whatever the table holds.
TEST(Wording, ListsATableOfTerms) {
    constexpr int usual[] = {5, 10, 12};
    constexpr int changed[] = {5, 11};
    constexpr int one[] = {12};
    EXPECT_EQ(listOf(usual), "5, 10 or 12");
    EXPECT_EQ(listOf(changed), "5 or 11");
    EXPECT_EQ(listOf(one), "12");
    EXPECT_EQ(listOf(usual, "and"), "5, 10 and 12");
}

}  // namespace
}  // namespace kavozel
