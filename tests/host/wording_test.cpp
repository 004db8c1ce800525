#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/kit/choice_row.hpp"
#include "host/kit/wording.hpp"
#include "support/adviser.hpp"
#include "support/limits.hpp"
#include "support/offscreen.hpp"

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

void pickHalvenor(Adviser& adviser) {
    adviser.click("ChooseProduct_BTN");
    adviser.click("PopUpECProducts_mc.HTP_MC");
}

// One wording of the host's own: the page, how the adviser gets to the text, what must be read there, and
// the earlier wording that must not be.
struct Wording {
    std::string page;
    std::string where;
    std::function<void(Adviser&)> reach;
    std::function<std::string(Adviser&)> read = screenText;
    std::string shows;
    std::string never;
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
};

TEST(Wording, EachTextReadsAsTheHostNowWritesIt) {
    for (const Wording& wording : wordings) {
        SCOPED_TRACE(wording.page + ", " + wording.where);
        Adviser adviser(wording.page);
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
