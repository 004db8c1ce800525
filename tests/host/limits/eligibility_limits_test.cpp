#include <gtest/gtest.h>

#include "support/adviser.hpp"

// What a product and its paying term count for in the EC estimate, as the adviser reads it: the term
// multiplier is 3% a year up to 36%, a single premium counts 2%, and the product and term set the factor.
namespace kavozel {
namespace {

struct Weighting {
    const char* tab;
    const char* product;
    const char* term;  // an option, or a slider's value
    const char* multiplier;
    const char* category;
    const char* factor;
};

void PrintTo(const Weighting& each, std::ostream* out) { *out << each.product << " " << each.term; }

class EligibilityWeightings : public testing::TestWithParam<Weighting> {};

TEST_P(EligibilityWeightings, FollowTheProductAndTheTerm) {
    const Weighting& each = GetParam();
    Adviser adviser("EC00");
    adviser.click("ChooseProduct_BTN");
    const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
    adviser.click(menu + each.tab + "_MC");
    adviser.click(menu + each.product + "_MC");
    if (*each.term) {
        const std::string term = each.term;
        if (term.ends_with(" Pay"))
            adviser.choose("Premium-paying term", term);
        else
            adviser.slide("Premium-paying term", std::stod(term));
    }
    EXPECT_EQ(adviser.line("Term multiplier"), each.multiplier);
    EXPECT_EQ(adviser.text("Category_txt"), each.category);
    EXPECT_EQ(adviser.line("EC factor"), each.factor);
}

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

}  // namespace
}  // namespace kavozel
