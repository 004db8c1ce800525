/*
 * Checks the words and figures that the pages show, mostly from a table whose rows name a page,
 * the steps to a text, a way to read it, and what must and must not be found there. One test runs
 * each row on an Adviser of its own, reading before the steps as well as after them. The rows come
 * from the table here and from the notices that leftNotices supplies. The remaining tests measure
 * how signs stand beside their figures, follow a picked channel to the next page, and check how a
 * list of terms is put into words.
 */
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
#include "support/notices.hpp"

namespace kavozel {
namespace {

// Every text on show, the open pop-up's included, in painting order.
std::string screenText(Adviser& adviser) {
    std::string text;
    adviser.stage().page().visit([&](const Element& element) {
        // The bar after each text keeps neighbours apart, so a row can ask for whole cells side by
        // side: " | 14 | 49 | " matches a year and its age, and not a 14 within a longer figure.
        if (element.shown() && !element.text.empty()) text += element.text + " | ";
    });
    return text;
}

// The texts in a choice's box, from left to right.
std::vector<const Element*> inBox(Adviser& adviser, std::string_view label) {
    // The cast is to a reference, so a label whose row is not a ChoiceRow throws std::bad_cast
    // here instead of giving an empty result.
    const Rect box = dynamic_cast<ChoiceRow&>(*adviser.row(label)).box().canvasRect();
    std::vector<const Element*> inside;
    adviser.stage().page().visit([&](const Element& element) {
        const Rect place = element.canvasRect();
        // Across the box only the text's middle has to be inside, so a rectangle that overhangs a
        // side still counts. Down the box the whole rectangle has to fit, which keeps out the rows
        // above and below.
        const double middle = place.x + place.width / 2;
        if (element.shown() && !element.text.empty() && middle > box.x && middle < box.right() &&
            place.y >= box.y && place.bottom() <= box.bottom())
            inside.push_back(&element);
    });
    // The visit goes in painting order, which need not run from left to right, so the texts are
    // sorted by their left edges. Callers rely on this when they take the first text as the sign
    // and the last as the figure.
    std::ranges::sort(inside, {}, [](const Element* element) { return element->canvasRect().x; });
    return inside;
}

// What the adviser reads in a choice's box.
std::string boxText(Adviser& adviser, std::string_view label) {
    std::string text;
    // A sign and a figure held as two texts are joined by one space, so "₹" and "50,00,000" read
    // as "₹ 50,00,000".
    for (const Element* element : inBox(adviser, label)) text += (text.empty() ? "" : " ") + element->text;
    return text;
}

// The note beneath the headline, such as its term.
std::string headlineNote(Adviser& adviser) { return adviser.quote().figures.at(0).note; }

// A line of the result, as "label: text".
auto lineOf(std::string label) {
    // The label is captured by value, because the reader is stored in the table and outlives the
    // argument it was made from. The label also goes in front of the text, so a row's expected
    // words name the line they belong to.
    return [label](Adviser& adviser) { return label + ": " + adviser.line(label); };
}

// The message line on which a page says why a choice has changed.
std::string notice(Adviser& adviser) { return adviser.text("errorMsg_txt"); }

// The product is clicked inside the pop-up that the first click opens, so the order is fixed. Two
// rows share these steps.
void pickHalvenor(Adviser& adviser) {
    adviser.click("ChooseProduct_BTN");
    adviser.click("PopUpECProducts_mc.HTP_MC");
}

// One wording of the host's own: the page, how the adviser gets to the text, what must be read there, and
// the earlier wording that must not be; in the agency's channel unless another is named.
struct Wording {
    std::string page;
    std::string where;
    // Left empty where the text is there as the page opens; the test then skips the reading before
    // the step.
    std::function<void(Adviser&)> reach;
    // Without a reader of its own a row searches the whole screen, so its words must be particular
    // enough not to turn up elsewhere on the page. A row about one line or box should name its
    // reader.
    std::function<std::string(Adviser&)> read = screenText;
    std::string shows;
    // An empty string means that no wording is ruled out, and the test checks for that before it
    // searches.
    std::string never;
    const char* channel = "Agency";
};

// Designated initialisers have to follow the order in which Wording declares its fields, or the
// row does not compile. A row with a reach needs words that are absent when the page opens, as
// they are looked for before the step too. Where two figures could be mixed up, the case must make
// them differ, or the wrong one would pass.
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
             // The row before this one picks the same product and requires the note to be absent.
             // Here a rider premium of 2000 is typed and saved as well, and the note must then
             // appear.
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
             // The proposer pays from 30 for 70 years and the spouse from 50 for 50, both up to
             // age 100. A note that took the proposer's term would say 70, so the two cannot be
             // confused.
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
             // No date is picked after the choice, so the 15 June that is read back is the one the
             // page itself fills in.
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
             // The reader opens the tab itself, since it runs both before and after the step. The
             // first run also leaves the tab open for the step on the hospital cash. The two units
             // then agree: ₹ 2,500 a day for 30 days is ₹ 75,000.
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
             // Cedar starts with the whole 100%, so the total climbs to 180% while the other four
             // are set, and comes to 100% only when Cedar drops to 20. The text then names three
             // of the funds and counts Spruce and Willow as the 2 more.
             for (const char* fund : {"Birch", "Holly", "Spruce", "Willow", "Cedar"}) adviser.slide(fund, 20);
             adviser.click("Back_BTN");
         },
     .read = [](Adviser& adviser) { return adviser.text("Shares_txt"); },
     .shows = "Birch 20%, Cedar 20%, Holly 20% and 2 more funds"},
    {.page = "CV",
     .where = "the illustration's later years, each beside its age",
     .reach =
         [](Adviser& adviser) {
             // The illustration opens on years 1 to 13, so year 14 is shown only after the second
             // click. With an entry age of 35 its age is 35 + 14 = 49.
             adviser.click("GoTo_Illustration_BTN");
             adviser.click("Later_BTN");
         },
     .shows = " | 14 | 49 | "},
    {.page = "CV",
     .where = "the illustration's later years, of 20",
     .reach =
         [](Adviser& adviser) {
             adviser.click("GoTo_Illustration_BTN");
             // The second part holds the 7 years that the first 13 leave of the 20.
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
    // The option's own refusal says why, and what took its place, so nothing else does.
    {.page = "HT",
     .where = "an age past 60 through an agent, which refuses a goal's 20-year term",
     .reach =
         [](Adviser& adviser) {
             // The goal and the age of 55 come first, then the 20-year term while that age still
             // allows it. Only the move to 61 makes the page refuse the term and put PPT 5, PT 15
             // in its place. The reader joins both message lines, so "not on offer" is ruled out
             // on either of them.
             choosingThenAt({{"Start from", "A goal"}}, 55)(adviser);
             adviser.choose("Paying and policy term", "PPT 10, PT 20");
             adviser.slide("Entry age", 61);
         },
     .read = [](Adviser& adviser) { return notice(adviser) + " | " + adviser.text("ErrorMsg_Text"); },
     .shows =
         "Policy Term 20 cannot be selected for age 61 years, so the paying and policy term is now PPT 5, "
         "PT 15.",
     .never = "not on offer"},
};

// The texts above, and every notice that an input leaves, read on its line.
std::vector<Wording> allWordings() {
    // The table is constant, so the notices are added to a copy of it.
    std::vector<Wording> all = wordings;
    for (const LeftNotice& notice : leftNotices()) {
        // Within the loop, notice is the row and hides the function of that name. The reader keeps
        // its own copy of the line's name, because it is called after the loop's reference is
        // gone. Every field is filled, the channel included, so none of Wording's defaults applies
        // to these rows.
        all.push_back({.page = notice.page,
                       .where = notice.where,
                       .reach = notice.reach,
                       .read = [line = notice.line](Adviser& adviser) { return adviser.text(line); },
                       .shows = notice.shows,
                       .never = notice.never,
                       .channel = notice.channel});
    }
    return all;
}

TEST(Wording, EachTextReadsAsTheHostNowWritesIt) {
    for (const Wording& wording : allWordings()) {
        SCOPED_TRACE(wording.page + ", " + wording.where);
        // A new Adviser for each row opens the page afresh, so that one row's picks are not
        // carried on by the same Adviser into the next.
        Adviser adviser(wording.page, wording.channel);
        if (wording.reach) {
            // Read before the step too, so that the step is what brings the text.
            EXPECT_EQ(wording.read(adviser).find(wording.shows), std::string::npos) << "before the step";
            wording.reach(adviser);
        }
        const std::string text = wording.read(adviser);
        // These are expectations and not assertions, so a row that fails prints the text it read
        // and the rows after it still run.
        EXPECT_NE(text.find(wording.shows), std::string::npos) << text;
        // Searching for an empty string finds it at position 0, so without the first test each row
        // that rules nothing out would fail.
        EXPECT_TRUE(wording.never.empty() || text.find(wording.never) == std::string::npos) << text;
    }
}

// A percentage is written "100%" everywhere, so a slider's sign stands against its figure.
TEST(Wording, APercentSignStandsAgainstItsFigure) {
    Adviser adviser("FundAllocation");
    // The sign is a separate element from the figure, so the gap between them has to be measured
    // from their rectangles on the canvas.
    const Rect figure = adviser.find("Cedar_Fund_txt").canvasRect();
    // The first sign to the right of the figure, on its line.
    std::vector<double> signs;
    adviser.stage().page().visit([&](const Element& element) {
        const Rect place = element.canvasRect();
        // Being on the same line means that the two rectangles overlap in height. Their tops need
        // not be equal, so a sign of another size is still found.
        if (element.shown() && element.text == "%" && place.x >= figure.x && place.y < figure.bottom() &&
            place.bottom() > figure.y)
            signs.push_back(place.x);
    });
    // The smallest of an empty range is undefined, so the test has to stop here if no sign was
    // found.
    ASSERT_FALSE(signs.empty());
    // The other sliders' signs may be collected too; the leftmost is the one that belongs to this
    // figure. If the figure ends at 140, the sign may start no further right than 141.
    EXPECT_LE(std::ranges::min(signs) - figure.right(), 1);
}

// A package's box reads as its list does, "₹ 50,00,000": its sign a space from its figure, as the two
// stand in one text.
TEST(Wording, ARupeeSignStandsASpaceFromItsFigure) {
    // The first entry spells out std::pair so that the list has a type to deduce; the second is
    // then converted to it.
    for (const auto& [page, label] :
         {std::pair{"Rapt", "Package"}, {"Recommendation", "Rapid Protect package"}}) {
        SCOPED_TRACE(page);
        Adviser adviser(page);
        const std::vector<const Element*> texts = inBox(adviser, label);
        // The sign and the figure are taken from the two ends of the list, which is right only
        // when it holds exactly these two.
        ASSERT_EQ(texts.size(), 2);
        const Element& sign = *texts.front();
        const Element& figure = *texts.back();
        ASSERT_EQ(sign.text, "₹");
        // The expected gap and the real one are both measured with the same typesetter, so the
        // test does not depend on a fixed number for the font.
        Typesetter& typesetter = offscreenPainter().typesetter();
        // Both texts are set in the figure's style and in a box of the same size, so their widths
        // differ only by what the longer one adds.
        const auto width = [&typesetter, &figure](const std::string& text) {
            return typesetter.set(text, *figure.style, {0, 0, 1000, 40}).extent.width;
        };
        // A text need not begin at the edge of its rectangle, for example when it is centred or
        // set to the right. The offset that the typesetter gives is therefore added to the
        // rectangle's own position.
        const auto left = [&typesetter](const Element& element) {
            const Rect place = element.canvasRect();
            return place.x + typesetter.set(element.text, *element.style, place).extent.x;
        };
        // Taking the figure's width from that of the whole text leaves the room for the sign and
        // one space. If the widths were 96 and 80, the figure would have to start 16 to the right
        // of the sign, within half a unit.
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
        // The chip is read on the page that this click opens, so the picked name has to survive
        // the change of page.
        adviser.click("GoTo_Master02_BTN");
        EXPECT_EQ(adviser.text(said.element), said.text) << said.channel;
    }
}

// A text that states a table's terms lists whatever the table holds.
TEST(Wording, ListsATableOfTerms) {
    constexpr int usual[] = {5, 10, 12};
    constexpr int changed[] = {5, 11};
    constexpr int one[] = {12};
    // Commas stand between all but the last two terms, which are joined by "or" unless the caller
    // passes another word.
    EXPECT_EQ(listOf(usual), "5, 10 or 12");
    EXPECT_EQ(listOf(changed), "5 or 11");
    // A single term is written alone, with neither a comma nor a joining word.
    EXPECT_EQ(listOf(one), "12");
    EXPECT_EQ(listOf(usual, "and"), "5, 10 and 12");
}

}  // namespace
}  // namespace kavozel
