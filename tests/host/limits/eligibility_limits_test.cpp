/*
 * Works the EC00 page from the choice of a product to the multiplier, category and factor that it
 * shows. Four tables feed the tests: weightings of single product and term pairs, the full list of
 * terms that a product offers, the ends of sliders, and the minimum premiums of riders. The first
 * two run through test bodies written here, while the sliders and riders are turned into Limit
 * values that the shared check works through. Each case opens a page of its own, so no case
 * depends on what another has chosen.
 */
#include <gtest/gtest.h>

#include "support/limits.hpp"

// What a product and its paying term count for in the EC estimate, as the adviser reads it: the term
// multiplier is 3% a year up to 36%, a single premium counts 2%, and the product and term set the factor.
namespace kavozel {
namespace {

// One row of the table: what to pick, then the texts that the screen must show for it. They are
// compared as text, percent sign included.
struct Weighting {
    const char* tab;
    const char* product;
    const char* term;  // an option, or a slider's value
    const char* multiplier;
    const char* category;
    const char* factor;
};

// gtest finds this by the type of its argument, so it must stay in the namespace of Weighting.
// Without it, a failing case would be printed as raw bytes instead of a product and a term.
void PrintTo(const Weighting& each, std::ostream* out) { *out << each.product << " " << each.term; }

class EligibilityWeightings : public testing::TestWithParam<Weighting> {};

// Picks the product from its tab of the menu, sets the term if the row has one, and reads the
// three results. The product comes first, because it decides whether the term is a list of options
// or a slider.
TEST_P(EligibilityWeightings, FollowTheProductAndTheTerm) {
    const Weighting& each = GetParam();
    Adviser adviser("EC00");
    adviser.click("ChooseProduct_BTN");
    // The name is read from the popup that the click above has just opened, so the two lines
    // cannot change places.
    const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
    adviser.click(menu + each.tab + "_MC");
    adviser.click(menu + each.product + "_MC");
    // An empty term means that the product leaves none to choose, as for FNW and GLM; the page's
    // own term is then what is weighed.
    if (*each.term) {
        const std::string term = each.term;
        // The ending tells the two kinds of row apart: "7 Pay" is an option to choose, while "5"
        // is a number to slide to. A term that is neither would make std::stod throw.
        if (term.ends_with(" Pay"))
            adviser.choose("Premium-paying term", term);
        else
            adviser.slide("Premium-paying term", std::stod(term));
    }
    EXPECT_EQ(adviser.line("Term multiplier"), each.multiplier);
    EXPECT_EQ(adviser.text("Category_txt"), each.category);
    EXPECT_EQ(adviser.line("EC factor"), each.factor);
}

// Some products stand here twice to catch the change of factor between two terms: TRN has 25% at 7
// Pay and 100% at 10 Pay, HTPen 0% at 7 and 200% at 8. PLM shows the ceiling: 11 years give 33%,
// but 15 give 36% and not 45%.
INSTANTIATE_TEST_SUITE_P(Products, EligibilityWeightings,
                         testing::Values(Weighting{"NonPAR", "LQM", "7 Pay", "21%", "High", "200%"},
                                         Weighting{"NonPAR", "LQM", "12 Pay", "36%", "High", "200%"},
                                         Weighting{"NonPAR", "HT", "7 Pay", "21%", "Low", "25%"},
                                         Weighting{"NonPAR", "HT", "8 Pay", "24%", "Medium", "100%"},
                                         Weighting{"NonPAR", "HTP", "5", "15%", "Medium", "125%"},
                                         Weighting{"NonPAR", "HTP", "12", "36%", "Medium", "125%"},
                                         Weighting{"PAR", "ORS", "8 Pay", "24%", "Medium", "100%"},
                                         Weighting{"PAR", "OSK", "15 Pay", "36%", "Low", "25%"},
                                         Weighting{"PAR", "PLM", "11", "33%", "Medium", "100%"},
                                         Weighting{"PAR", "PLM", "15", "36%", "Medium", "100%"},
                                         Weighting{"Protection", "QD", "Regular Pay", "36%", "Low", "25%"},
                                         Weighting{"ULIP", "CL", "20 Pay", "36%", "Low", "25%"},
                                         Weighting{"ULIP", "BT", "Single Pay", "2%", "Low", "25%"},
                                         Weighting{"Combo", "TRN", "7 Pay", "21%", "Low", "25%"},
                                         Weighting{"Combo", "TRN", "10 Pay", "30%", "Medium", "100%"},
                                         Weighting{"Combo", "FNW", "", "36%", "High", "175%"},
                                         Weighting{"Pension", "HTPen", "7", "21%", "Low", "0%"},
                                         Weighting{"Pension", "HTPen", "8", "24%", "High", "200%"},
                                         Weighting{"Pension", "GLM", "", "2%", "High", "175%"},
                                         Weighting{"Pension", "NimPen", "", "2%", "Medium", "100%"}));

// Picks a product from a tab of the menu of the estimate in hand, or from the other products.
void pick(Adviser& adviser, const std::string& tab, const std::string& stem) {
    // The other products open from a button of their own, in a popup with a fixed name and no
    // tabs, so this branch is done before the menu is touched.
    if (tab == "Others") {
        adviser.click("OtherProducts_BTN");
        adviser.click("UnlistedProducts_mc." + stem + "_MC");
        return;
    }
    adviser.click("ChooseProduct_BTN");
    // Read from the open popup and not written out, so that the same steps serve both the EC and
    // the EP estimate.
    const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
    adviser.click(menu + tab + "_MC");
    adviser.click(menu + stem + "_MC");
}

// The options are listed in the order in which the screen offers them. An empty variant means that
// the product has none to choose.
struct Picker {
    const char* estimate;
    const char* tab;
    const char* product;
    const char* variant;  // the plan variant, for a product that comes in several
    std::vector<std::string> options;
    bool endowment = false;  // whose single premium counts 3%
};

void PrintTo(const Picker& each, std::ostream* out) { *out << each.product << " " << each.variant; }

// The multiplier of a term, by the rule: 3% a year up to 36%, and 2% for a single premium. Open-ended and
// regular terms count in full.
std::string multiplierOf(const std::string& option, bool endowment) {
    // Single Pay must be dealt with first: it does not begin with a digit, so the next line would
    // give it 36%.
    if (option == "Single Pay") return endowment ? "3%" : "2%";
    // Options such as Regular Pay and Pay till Age 60 must be caught here, since std::stoi below
    // throws on a text that does not begin with a number.
    if (option.starts_with("12 to") || option.ends_with("+ Pay") || !std::isdigit(option[0])) return "36%";
    // std::stoi stops at the first character that is not a digit: "7 Pay" gives 7 and so 21%,
    // while "15 Pay" gives 45, cut to 36%.
    return plainText(std::min(3 * std::stoi(option), 36)) + "%";
}

class EligibilityTermPickers : public testing::TestWithParam<Picker> {};

// The estimate is chosen before the product, because the menu is that of the estimate in hand, and
// the variant after it, because the product brings that row. Each option is then chosen in turn on
// the same page, so the multiplier must also follow a change from one term to the next.
TEST_P(EligibilityTermPickers, OfferTheProductsTermsAtTheirMultipliers) {
    const Picker& each = GetParam();
    Adviser adviser("EC00");
    adviser.choose("Estimate", each.estimate);
    pick(adviser, each.tab, each.product);
    if (*each.variant) adviser.choose("Plan variant", each.variant);
    // Lists are compared whole, so an option that is missing, added or out of place fails.
    EXPECT_EQ(adviser.options("Premium-paying term"), each.options);
    for (const std::string& option : each.options) {
        adviser.choose("Premium-paying term", option);
        EXPECT_EQ(adviser.line("Term multiplier"), multiplierOf(option, each.endowment)) << option;
    }
}

// These texts are passed to the Estimate row as they stand, so they must match its options to the
// letter.
const char* const ec = "EC estimate";
const char* const ep = "EP estimate";
using Texts = std::vector<std::string>;

// STMK stands here once for each variant, since the variant changes the terms on offer. Standard
// and Endowment offer the same ones and differ only in the single premium, 2% against 3%.
INSTANTIATE_TEST_SUITE_P(
    Products, EligibilityTermPickers,
    testing::Values(
        Picker{ec, "NonPAR", "LQM", "", {"7 Pay", "10 Pay", "12 Pay"}},
        Picker{ec, "NonPAR", "HT", "", {"5 Pay", "7 Pay", "8 Pay", "10 Pay", "12 Pay"}},
        Picker{ec, "NonPAR", "HTS_DefI", "", {"5 Pay", "7 Pay", "10 Pay", "12 Pay"}},
        Picker{ec, "NonPAR", "AMB", "", {"5 Pay", "12 Pay"}},
        Picker{ec, "NonPAR", "TDWL", "", {"8 Pay", "12 Pay"}},
        Picker{ec, "NonPAR", "STMK", "Standard", {"5 Pay", "6 Pay", "10 Pay", "12 Pay", "Single Pay"}},
        Picker{ec, "NonPAR", "STMK", "Endowment", {"5 Pay", "6 Pay", "10 Pay", "12 Pay", "Single Pay"}, true},
        Picker{ec, "NonPAR", "STMK", "Income", {"6 Pay", "7 Pay", "8 Pay", "9 Pay", "10 Pay", "12 Pay"}},
        Picker{ec,
               "NonPAR",
               "STMK",
               "Whole life",
               {"Single Pay", "5 Pay", "6 Pay", "8 Pay", "9 Pay", "10 Pay", "11 Pay", "12 Pay"}},
        Picker{ec, "PAR", "ORS", "", {"8 Pay", "12 Pay"}},
        Picker{ec, "PAR", "RTY", "", {"8 Pay", "10 Pay", "12 Pay"}},
        Picker{ec, "PAR", "OSK", "", {"6 Pay", "8 Pay", "15 Pay"}},
        Picker{ec,
               "Protection",
               "DLV",
               "Fixed premium-paying terms",
               {"5 Pay", "10 Pay", "12 Pay", "Pay till Age 60", "Regular Pay", "Single Pay"}},
        Picker{ec, "Protection", "QD", "", {"5 Pay", "10 Pay", "12 Pay", "Regular Pay"}},
        Picker{ec, "Protection", "HMW", "", {"5 Pay", "10 Pay"}},
        Picker{ec, "Others", "QN", "", {"5 Pay", "10 Pay", "12 Pay"}},
        Picker{ec, "Others", "QNP", "", {"5 Pay", "10 Pay", "12 Pay", "Regular Pay"}},
        Picker{ec, "Others", "eXW", "", {"5 Pay", "10 Pay", "Regular Pay", "Single Pay"}},
        Picker{
            ec,
            "ULIP",
            "CV",
            "",
            {"5 Pay", "6 Pay", "7 Pay", "8 Pay", "9 Pay", "10 Pay", "11 Pay", "12 to 40 Pay", "Single Pay"}},
        Picker{ec, "ULIP", "CL", "", {"7 Pay", "10 Pay", "15 Pay", "20 Pay"}},
        Picker{ec, "ULIP", "BT", "", {"5 Pay", "7 Pay", "20 Pay", "Single Pay"}},
        Picker{ec, "ULIP", "BD", "", {"7 Pay", "10 Pay", "Single Pay"}},
        Picker{ec, "Combo", "TRN", "", {"7 Pay", "10 Pay"}},
        Picker{ep,
               "ULIP",
               "iLQM",
               "",
               {"5 Pay", "6 Pay", "7 Pay", "8 Pay", "9 Pay", "10 Pay", "11 Pay", "12 to 40 Pay"}},
        Picker{ep, "Health", "Kinetra_ROP", "", {"5 Pay", "10 Pay", "11 Pay", "12 Pay", "12+ Pay"}}));

// A term slider's ends, as the adviser drags it beyond them.
Limit sliderEnd(const char* product, const char* tab, double inside, double outside,
                const char* variant = "") {
    // Rapto's last step reads "13+ Pay" instead of "13 Pay", so the plus sign is added for that
    // end alone.
    const std::string shown =
        plainText(inside) + (std::string(product) == "Rapto" && inside == 13 ? "+" : "");
    // Both readings are the same text, because a slider pushed past its end must stay there: HTP
    // reads "12 Pay" at 12 and still does after a pull to 13.
    return {.page = "EC00",
            .rule = std::string(product) + (*variant ? " " : "") + variant + " term " + plainText(inside),
            .setting =
                [=](Adviser& adviser) {
                    // This runs long after sliderEnd has returned, so it holds copies of the
                    // pointers. They stay good because the table passes string literals.
                    pick(adviser, tab, product);
                    if (*variant) adviser.choose("Plan variant", variant);
                },
            .work = slideTo("Premium-paying term"),
            .inside = inside,
            .outside = outside,
            .read = shownValue("Premium-paying term"),
            .atInside = shown + " Pay",
            .atOutside = shown + " Pay"};
}

// Paying till age 60 takes an age at which at least 5 years remain.
Limit payTill60Age(double inside, double outside, const char* term) {
    // The years left are 60 less the age: 42 at 18 and 5 at 55. Sliding on to 17 or 56 must leave
    // the reading unchanged, as the age stops at its end.
    return {.page = "EC00",
            .rule = "paying till 60 from age " + plainText(inside),
            .setting =
                [](Adviser& adviser) {
                    pick(adviser, "Protection", "DLV");
                    // The option of paying till 60 is on the list of this variant, so the variant
                    // has to be chosen before the term.
                    adviser.choose("Plan variant", "Fixed premium-paying terms");
                    adviser.choose("Premium-paying term", "Pay till Age 60");
                },
            .work = slideTo("Entry age"),
            .inside = inside,
            .outside = outside,
            .read = resultLine("Premium-paying term"),
            .atInside = term,
            .atOutside = term};
}

// Save refuses a rider premium above nought and below the rider's minimum.
Limit riderMinimum(const char* field, int minimum, const char* refusal) {
    // The minimum itself must leave the message empty, and one less must bring up the refusal: for
    // ADB_txt, 45 passes and 44 does not.
    return {.page = "EC00",
            .rule = std::string(field) + " premium at least " + plainText(minimum),
            .setting = [](Adviser& adviser) { adviser.click("RiderPremiums_BTN"); },
            .work =
                [field](Adviser& adviser, double premium) {
                    adviser.type("TotalRiderPrem_MC." + std::string(field), plainText(premium));
                    // The message is read after this click, since it is saving, and not typing,
                    // that is refused.
                    adviser.click("TotalRiderPrem_MC.EC_Save_mc");
                },
            .inside = double(minimum),
            .outside = double(minimum - 1),
            .read = [](Adviser& adviser) { return adviser.text("TotalRiderPrem_MC.errorMsg_txt"); },
            .atInside = "",
            .atOutside = refusal};
}

// Sliders stand in pairs, the lower end and then the upper one, each with a value one step beyond
// it. A new slider needs both rows, or one of its ends goes untested.
const Limit eligibility[] = {
    sliderEnd("HTP", "NonPAR", 5, 4),
    sliderEnd("HTP", "NonPAR", 12, 13),
    sliderEnd("HTS", "NonPAR", 5, 4),
    sliderEnd("HTS", "NonPAR", 12, 13),
    sliderEnd("QLN", "PAR", 10, 9),
    sliderEnd("QLN", "PAR", 30, 31),
    sliderEnd("PLM", "PAR", 5, 4),
    sliderEnd("PLM", "PAR", 15, 16),
    sliderEnd("HTPen", "Pension", 5, 4),
    sliderEnd("HTPen", "Pension", 12, 13),
    sliderEnd("Rapto", "Protection", 5, 4),
    sliderEnd("Rapto", "Protection", 13, 14),
    sliderEnd("KVT_L_LP_NWL", "Protection", 5, 4),
    sliderEnd("KVT_L_LP_NWL", "Protection", 30, 31),
    sliderEnd("DLV", "Protection", 5, 4, "Flexible premium-paying term"),
    sliderEnd("DLV", "Protection", 30, 31, "Flexible premium-paying term"),
    payTill60Age(18, 17, "42 years"),
    payTill60Age(55, 56, "5 years"),
    riderMinimum("ADB_txt", 45, "Accidental Death Benefit Premium cannot be less than 45"),
    riderMinimum("ATPD_txt", 27, "Accidental Total Permanent Disability Benefit cannot be less than 27"),
    riderMinimum("VXR_txt", 184, "Solvane Plus Benefit cannot be less than 184"),
    riderMinimum("KRB_txt", 72, "Bedwell Benefit cannot be less than 72"),
};

class EligibilityLimits : public testing::TestWithParam<Limit> {};

TEST_P(EligibilityLimits, HoldOnScreen) { check(GetParam()); }

// gtest wants names that are unique and free of spaces, which the rules are not, so the name is
// made from the limit together with its index.
INSTANTIATE_TEST_SUITE_P(Calculator, EligibilityLimits, testing::ValuesIn(eligibility),
                         [](const auto& info) { return caseName(info.param, info.index); });

}  // namespace
}  // namespace kavozel
