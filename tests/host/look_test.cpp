// Pages at the cases where their looks have gone wrong before, which the tour and the walk reach seldom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "display/scene.hpp"
#include "host/kit/chart.hpp"
#include "support/adviser.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// The cast to a reference throws std::bad_cast when the labelled row is no ChoiceRow, so a case
// that names the wrong kind of row fails here instead of clicking something else.
void openList(Adviser& adviser, std::string_view label) {
    adviser.click(dynamic_cast<ChoiceRow&>(*adviser.row(label)).box().path());
}

// Cases are written as plain aggregates, so the order of the fields matters. When there is work,
// the text in `shown` must be absent from the page as it opens, because the test checks for it
// both before and after.
struct Case {
    const char* name;
    const char* page;
    std::function<void(Adviser&)> work;  // none for a page as it opens
    const char* shown;  // a text that the work brings on show, so that the case is still the one it was
};

// Names must still differ once every character but letters and digits has become an underscore,
// since they then serve as test names.
const Case cases[] = {
    {"a needs tile with a long title", "Master02", nullptr, "Protection requirement"},
    {"two notices at once", "AMB",
     [](Adviser& adviser) {
         adviser.slide("Entry age", 65);
         adviser.choose("Rider", "Term rider, as a lump sum");
     },
     "Term rider coverage will cease at age 75"},
    {"rider sliders with worded values and a long line label", "KVT",
     [](Adviser& adviser) {
         adviser.click("GoTo_KelvaTovraSup04_BTN");
         adviser.step("Lump sum", 1);
         adviser.step("Yearly income", 1);
     },
     "Accidental Total and Permanent Disability Benefit (ATPD)"},
    {"every waiver beside a partner cover in sizing, so that the result has all its lines", "KVT",
     [](Adviser& adviser) {
         adviser.click("GoTo_KelvaTovraSup04_BTN");
         adviser.step("Lump sum", 1);
         adviser.click("TabPartnerCover_BTN");
         adviser.step("Partners' yearly income", 1);
         adviser.click("TabWaiverOfPremium_BTN");
         adviser.choose("On death or terminal illness", "Yes");
         adviser.click("Waivers_BTN");
         adviser.click("WOP_YN_PopUp_mc.ATPD_WOP_Sel_mc");
         adviser.click("WOP_YN_PopUp_mc.VXR_WOP_Sel_mc");
         adviser.click("WOP_YN_PopUp_mc.Close_mc");
         adviser.click("TabPartnerCover_BTN");
     },
     "Waivers of premium"},
    {"a paying term slider in words", "EC00",
     [](Adviser& adviser) {
         adviser.click("ChooseProduct_BTN");
         adviser.click("PopUpECProducts_mc.HTP_MC");
     },
     "Halvenor"},
    {"the family's two splits of its premium, with all five insured", "MV",
     [](Adviser& adviser) {
         for (const char* member : {"Spouse", "Child1", "Child2", "Child3"}) {
             adviser.click(std::string("Tab") + member + "_BTN");
             adviser.choose("Insured", "Yes");
         }
     },
     "Yes"},
    {"a notice below seven rows, above the footnote", "HTPen",
     [](Adviser& adviser) {
         // The annuity type comes first and is valid until the age drops to 44, one below its
         // least age of 45. That last step is what brings up the notice.
         adviser.choose("Annuity type", "Immediate Life Annuity");
         adviser.slide("Entry age", 44);
     },
     "Immediate Life Annuity is for entry ages from 45, so the annuity type is now Deferred Life Annuity "
     "(GA-I) with ROP and the payment option Single Pay."},
    {"a refusal below eight rows, above the footnote", "OSK",
     [](Adviser& adviser) {
         adviser.slide("Entry age", 11);
         adviser.choose("Rider", "WOPP **");
         adviser.choose("Rider", "ADDL ##");
     },
     "ADDL Rider is not allowed for age 11"},
    {"a list whose panel does not mark its buttons", "DLV",
     [](Adviser& adviser) {
         adviser.slide("Entry age", 55);
         // The list is left open as the last step, so that the page is judged with its panel on
         // show.
         openList(adviser, "Premium-paying term");
     },
     "Single Pay"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& each, std::ostream* out) { *out << each.page << ", " << each.name; }

class Look : public testing::TestWithParam<Case> {};

// The text must lie within a single element: a phrase split between two elements is not found.
bool onShow(Adviser& adviser, std::string_view text) {
    return std::ranges::any_of(sceneOf(adviser.app().page().root()), [text](const Shape& shape) {
        return shape.element->text.find(text) != std::string::npos;
    });
}

TEST_P(Look, IsClean) {
    const Case& each = GetParam();
    Adviser adviser(each.page);
    if (each.work) {
        // A text already there would prove nothing about the work, so a case whose work no longer
        // matters fails here.
        EXPECT_FALSE(onShow(adviser, each.shown)) << "before the work: " << each.shown;
        each.work(adviser);
    }
    EXPECT_TRUE(onShow(adviser, each.shown)) << each.shown;
    EXPECT_EQ(blemish(adviser.app()), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Look, testing::ValuesIn(cases), [](const auto& info) {
    std::string name = info.param.name;
    // "two notices at once" becomes "two_notices_at_once". The cast is needed because isalnum is
    // undefined for a negative char.
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// The marks of the y-axis, from the foot up, and the curves in the order they are drawn.
struct Drawn {
    std::vector<std::string> marks;
    std::vector<std::string> curves;
};

// Draws into a bare element and reads its children back in order. Styles are compared by address,
// so a mark or curve counts only if it uses the very style object named here.
Drawn drawn(const std::vector<Curve>& curves) {
    Element chart;
    chart.rect = {0, 0, 400, 360};
    drawChart(chart, curves);
    Drawn seen;
    for (const auto& each : chart.children()) {
        if (each->style == &theme::smallRight) seen.marks.push_back(each->text);
        for (const Curve& curve : curves) {
            // A curve of 3 values is known by a first stroke of 4 points in the style of its tone.
            // Two curves alike in both tone and length would each match the same child and be
            // listed twice, so give them different tones.
            if (!each->strokes.empty() && each->strokes.front().size() == curve.values.size() + 1 &&
                each->style == &styleOf(curve.tone))
                seen.curves.push_back(curve.name);
        }
    }
    return seen;
}

TEST(Chart, MarksEveryStepOfItsAxisInOneUnit) {
    // The tops lie orders of magnitude apart, from 800 to 30000000, so that the axis is tried at
    // quite different scales.
    for (const double top : {800.0, 25e5, 3e7}) {
        SCOPED_TRACE(top);
        const std::vector<std::string> marks = drawn({{"Cover", {top, top / 2}, Tone::green}}).marks;
        // Stops the test before marks.back() could be called on an empty list.
        ASSERT_GT(marks.size(), 2);
        const auto unitOf = [](const std::string& mark) {
            // The unit is all that follows the leading digits, commas and points. A bare "800" has
            // none: the search gives npos, which min turns into the length 3, so that substr
            // returns an empty string instead of throwing.
            return mark.substr(std::min(mark.find_first_not_of("0123456789,."), mark.size()));
        };
        for (const std::string& mark : marks) EXPECT_EQ(unitOf(mark), unitOf(marks.back())) << mark;
    }
}

TEST(Chart, DrawsADashedCurveOverTheSolidOnesItMeets) {
    const std::vector<double> owed{25e5, 20e5, 12e5};
    // Both curves hold the same values and so coincide. The dashed one has to come later among the
    // children, or the solid one would cover its dashes.
    const Drawn seen = drawn({{"Cover", owed, Tone::green}, {"Loan owed", owed, Tone::dashed, false}});
    EXPECT_EQ(seen.curves, (std::vector<std::string>{"Cover", "Loan owed"}));
}

}  // namespace
}  // namespace kavozel
